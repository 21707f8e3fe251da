/*
 * Creates a small shell script that records its arguments, and reads them back once it has run.
 * The two sides meet only in args.txt beside the script, and the reader waits for that name to
 * appear.
 */
#include "tests/support/recording_opener.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "tests/support/temp_env.h"

namespace zelvo::test {

QString recordingLauncher(const QString& name) {
  const QString script = freshDir(name) + "/opener.sh";
  QFile f(script);
  if (!f.open(QIODevice::WriteOnly)) return script;
  // Lines are gathered under another name and renamed at the end, so the waiting reader never sees
  // a half-written args.txt.
  f.write("#!/bin/sh\n"
          "out=\"$(dirname \"$0\")/args.txt\"\n"
          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
          "mv \"$out.part\" \"$out\"\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return script;
}

QStringList recordedArguments(const QString& launcher) {
  const QString path = QFileInfo(launcher).absolutePath() + "/args.txt";
  QElapsedTimer t;
  t.start();
  while (!QFile::exists(path) && t.elapsed() < 20000) QThread::msleep(20);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {"<launcher not run>"};
  QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace zelvo::test
