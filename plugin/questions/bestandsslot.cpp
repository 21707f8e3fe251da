#include "plugin/questions/bestandsslot.h"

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

std::optional<SlotHouder> leesSlot(const QString& lockPath, bool& exists) {
  QFile f(lockPath);
  exists = f.exists();
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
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
  if (!pidOk || h.host.isEmpty()) return std::nullopt;
  return h;
}

// Creates the lock file with its whole content in one step: the content goes
// into a file of a unique name, which is then hard-linked to the lock's name.
// link() fails when the name exists, also on a shared network folder.
bool maakSlot(const QString& lockPath, const SlotHouder& h) {
  const QString temp = lockPath + "." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp";
  {
    QFile f(temp);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return false;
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
  bool exists = false;
  auto h = leesSlot(SlotBestandsnaam(file), exists);
  if (h) return h;
  if (exists) return SlotHouder{};  // held by someone we cannot name
  return std::nullopt;
}

bool SlotIsVerlopen(const SlotHouder& h) {
  if (h.host.isEmpty() || h.host != QSysInfo::machineHostName() || h.pid <= 0) return false;
  if (::kill(pid_t(h.pid), 0) != 0 && errno == ESRCH) return true;
  // The id may belong to a newer process by now.
  const QString now = startTijd(h.pid);
  return !h.start.isEmpty() && !now.isEmpty() && now != h.start;
}

bool MaakSchrijfbaar(const QString& file) {
  if (!QFileInfo(file).isFile()) return false;
  const QString lockPath = SlotBestandsnaam(file);
  const SlotHouder self = DitProces();
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (maakSlot(lockPath, self)) return true;
    bool exists = false;
    const auto holder = leesSlot(lockPath, exists);
    if (!exists) continue;  // given back in the meantime
    if (!holder || !SlotIsVerlopen(*holder)) return false;
    // Break the stale lock under a lock of its own, so that of two takers
    // only one removes it, and only while it is still the stale one.
    const QString breaker = lockPath + ".breken";
    if (maakSlot(breaker, self)) {
      bool stillExists = false;
      if (leesSlot(lockPath, stillExists) == holder) QFile::remove(lockPath);
      QFile::remove(breaker);
    } else {
      bool breakerExists = false;
      const auto other = leesSlot(breaker, breakerExists);
      if (other && SlotIsVerlopen(*other)) QFile::remove(breaker);
      else if (breakerExists) return false;  // another user is taking it over right now
    }
  }
  return false;
}

bool MaakAlleenLezen(const QString& file) {
  if (!QFileInfo(file).isFile()) return false;
  bool exists = false;
  const auto holder = leesSlot(SlotBestandsnaam(file), exists);
  if (!holder || !(*holder == DitProces())) return false;
  return QFile::remove(SlotBestandsnaam(file));
}

}  // namespace zelvo::oltra
