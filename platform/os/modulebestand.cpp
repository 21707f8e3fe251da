#include "platform/os/modulebestand.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/os/folders.h"
#include "platform/registry/registry.h"

namespace zelvo::os {

QString StandaardModuleMap() {
  QString map;
  registry::Registry reg(registry::Root::LocalMachine);
  if (reg.openKeyReadOnly(QStringLiteral("\\Software\\Zelvo\\Z2011\\")) && reg.valueExists(QStringLiteral("Modules")))
    map = reg.readString(QStringLiteral("Modules"));
  // A relative folder is the program's, never the folder the program was
  // started from: libraries are only ever loaded from a known place.
  return QDir(programFolder()).filePath(map.isEmpty() ? QStringLiteral("modules") : map);
}

namespace {

// Owned by root or by this user, and writable by nobody else.
QString eigenaarBezwaar(const struct stat& st, const QString& wat) {
  if (st.st_uid != 0 && st.st_uid != geteuid()) return wat + QStringLiteral(" is van een andere gebruiker.");
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return wat + QStringLiteral(" kan door andere gebruikers gewijzigd worden.");
  return {};
}

QString mapBezwaar(const QString& map) {
  struct stat st {};
  if (stat(QFile::encodeName(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    return QStringLiteral("De map %1 bestaat niet.").arg(map);
  return eigenaarBezwaar(st, QStringLiteral("De map %1").arg(map));
}

}  // namespace

ModuleBestand ControleerModuleBestand(const QString& pad) {
  ModuleBestand uit;
  const QByteArray naam = QFile::encodeName(pad);
  struct stat link {};
  if (lstat(naam.constData(), &link) != 0) {
    uit.pad = pad;  // missing: the loader says it cannot load it
    return uit;
  }
  // The file a link points to is the one that runs: checked, and loaded by that name.
  char echt[PATH_MAX];
  if (!realpath(naam.constData(), echt)) {
    uit.bezwaar = QStringLiteral("Het bestand %1 verwijst naar een bestand dat er niet is.").arg(pad);
    return uit;
  }
  const QString doel = QFile::decodeName(echt);
  struct stat st {};
  if (stat(echt, &st) != 0 || !S_ISREG(st.st_mode)) {
    uit.bezwaar = QStringLiteral("Het bestand %1 is geen gewoon bestand.").arg(doel);
    return uit;
  }
  uit.bezwaar = eigenaarBezwaar(st, QStringLiteral("Het bestand %1").arg(doel));
  // The folder of the file and the module folder the name was found in: a
  // folder others may write lets them put another file in its place.
  if (uit.bezwaar.isEmpty()) uit.bezwaar = mapBezwaar(QFileInfo(doel).path());
  if (uit.bezwaar.isEmpty()) uit.bezwaar = mapBezwaar(QFileInfo(pad).absolutePath());
  if (uit.bezwaar.isEmpty()) uit.pad = doel;
  return uit;
}

Bibliotheek::Bibliotheek(const QString& pad) { open(pad); }

void Bibliotheek::open(const QString& pad) {
  sluit();
  m_handle = dlopen(QFile::encodeName(pad).constData(), RTLD_NOW | RTLD_LOCAL);
}

Bibliotheek::~Bibliotheek() { sluit(); }

void* Bibliotheek::procedure(const QString& naam) const {
  return m_handle ? dlsym(m_handle, naam.toUtf8().constData()) : nullptr;
}

void Bibliotheek::sluit() {
  if (m_handle) dlclose(m_handle);
  m_handle = nullptr;
}

}  // namespace zelvo::os
