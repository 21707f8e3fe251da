#include "plugin/questions/bestanden/bestandsslot.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace zelvo::oltra {

namespace {

// The start time of a process in clock ticks since boot (field 22 of its stat
// line); empty when the process does not exist.
QString startTijd(qint64 pid) {
  QFile f(QString("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const QByteArray line = f.readAll();
  const qsizetype close = line.lastIndexOf(')');  // the command name may hold blanks
  if (close < 0) return QString();
  const QList<QByteArray> fields = line.mid(close + 2).split(' ');
  // Fields after the name start at field 3.
  return fields.size() > 19 ? QString::fromLatin1(fields[19]) : QString();
}

QString gebruikersnaam() {
  if (const passwd* pw = getpwuid(getuid())) return QString::fromLocal8Bit(pw->pw_name);
  return qEnvironmentVariable("USER");
}

QByteArray inhoud(const SlotHouder& h) {
  return ("gebruiker=" + h.gebruiker + "\nhost=" + h.host + "\npid=" + QString::number(h.pid) + "\nstart=" + h.start +
          "\n")
      .toUtf8();
}

// What a lock file holds. A lock is only ever published whole (see maakSlot),
// so an empty or damaged one was left by no living process: a crash before
// the data reached the disk, a full disk, or a hand. It is stale.
struct GelezenSlot {
  enum Staat { Geen, Houder, Beschadigd, Onleesbaar } staat = Geen;
  SlotHouder houder;
  bool operator==(const GelezenSlot&) const = default;
};

GelezenSlot leesSlot(const QString& lockPath) {
  QFile f(lockPath);
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) return {GelezenSlot::Onleesbaar, {}};
  SlotHouder h;
  bool pidOk = false;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    const qsizetype eq = line.indexOf(QChar('='));
    if (eq < 0) continue;
    const QString key = line.left(eq), value = line.mid(eq + 1);
    if (key == "gebruiker") h.gebruiker = value;
    else if (key == "host") h.host = value;
    else if (key == "pid") h.pid = value.toLongLong(&pidOk);
    else if (key == "start") h.start = value;
  }
  if (!pidOk || h.host.isEmpty()) return {GelezenSlot::Beschadigd, {}};
  return {GelezenSlot::Houder, h};
}

// A lock no living process holds. One that cannot be opened at all names no
// one and is left alone: it may be another user's.
bool isVerlopen(const GelezenSlot& slot) {
  return slot.staat == GelezenSlot::Beschadigd || (slot.staat == GelezenSlot::Houder && SlotIsVerlopen(slot.houder));
}

// Creates the lock file with its whole content in one step: the content goes
// into a file of a unique name, which is then hard-linked to the lock's name.
// link() fails when the name exists, also on a shared network folder.
bool maakSlot(const QString& lockPath, const SlotHouder& h) {
  const QString temp = lockPath + "." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp";
  {
    QFile f(temp);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return false;
    // Readable by every user of the shared folder, whatever the umask, so
    // another user can tell whether its holder still lives.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    const QByteArray data = inhoud(h);
    if (f.write(data) != data.size() || !f.flush()) {
      f.close();
      QFile::remove(temp);
      return false;
    }
  }
  const bool linked = ::link(QFile::encodeName(temp).constData(), QFile::encodeName(lockPath).constData()) == 0;
  QFile::remove(temp);
  return linked;
}

}  // namespace

QString SlotBestandsnaam(const QString& file) { return file + ".lock"; }

SlotHouder DitProces() {
  static const SlotHouder self = [] {
    SlotHouder h;
    h.gebruiker = gebruikersnaam();
    h.host = QSysInfo::machineHostName();
    h.pid = qint64(getpid());
    h.start = startTijd(h.pid);
    return h;
  }();
  return self;
}

std::optional<SlotHouder> SlotHouderVan(const QString& file) {
  const GelezenSlot slot = leesSlot(SlotBestandsnaam(file));
  if (slot.staat == GelezenSlot::Geen) return std::nullopt;
  return slot.houder;  // empty for a lock that names no one
}

bool SlotIsVerlopen(const SlotHouder& h) {
  if (h.host.isEmpty() || h.host != QSysInfo::machineHostName() || h.pid <= 0) return false;
  if (::kill(pid_t(h.pid), 0) != 0 && errno == ESRCH) return true;
  // The id may belong to a newer process by now.
  const QString now = startTijd(h.pid);
  return !h.start.isEmpty() && !now.isEmpty() && now != h.start;
}

bool NeemSlot(const QString& file) {
  const QString lockPath = SlotBestandsnaam(file);
  const SlotHouder self = DitProces();
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (maakSlot(lockPath, self)) return true;
    const GelezenSlot holder = leesSlot(lockPath);
    if (holder.staat == GelezenSlot::Geen) continue;  // given back in the meantime
    if (!isVerlopen(holder)) return false;
    // Break the stale lock under a lock of its own, so that of two takers
    // only one removes it, and only while it is still the stale one.
    const QString breaker = lockPath + ".breken";
    if (maakSlot(breaker, self)) {
      if (leesSlot(lockPath) == holder) QFile::remove(lockPath);
      QFile::remove(breaker);
    } else {
      const GelezenSlot other = leesSlot(breaker);
      if (isVerlopen(other)) QFile::remove(breaker);
      else if (other.staat != GelezenSlot::Geen) return false;  // another user is taking it over right now
    }
  }
  return false;
}

bool HoudtSlot(const QString& file) {
  const GelezenSlot holder = leesSlot(SlotBestandsnaam(file));
  return holder.staat == GelezenSlot::Houder && holder.houder == DitProces();
}

bool GeefSlot(const QString& file) { return HoudtSlot(file) && QFile::remove(SlotBestandsnaam(file)); }

bool VerwijderSlot(const QString& file) {
  const QString lockPath = SlotBestandsnaam(file);
  return !QFileInfo::exists(lockPath) || QFile::remove(lockPath);
}

std::optional<QDateTime> SlotSinds(const QString& file) {
  const QFileInfo info(SlotBestandsnaam(file));
  if (!info.exists()) return std::nullopt;
  return info.lastModified();
}

bool MaakSchrijfbaar(const QString& file) { return QFileInfo(file).isFile() && NeemSlot(file); }

bool MaakAlleenLezen(const QString& file) { return QFileInfo(file).isFile() && GeefSlot(file); }

}  // namespace zelvo::oltra
