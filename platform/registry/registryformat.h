#pragma once
// The text form of one registry root, readable and editable by hand (UTF-8):
//
//   ; comment
//   [Software\Zelvo\Z2011\WindowInfo]
//   "Left"=int:0
//   "Tools"="C:\\Zelvo\\Tools"
//
// A section names a key by its path; each line below it is one value: the
// quoted name, "=", then a quoted string or "int:" with a signed decimal.
// Inside quotes \\ \" \n \r \t and \xHH (two hex digits) stand for a backslash,
// a quote, the line breaks, a tab and other control characters, so a value may
// hold any character. In a section, "%", "[", "]" and control characters of a
// key name are written as %HH. Values before the first section belong to the
// root itself.
#include <QByteArray>
#include <QString>

#include "platform/registry/registrytree.h"

namespace zelvo::registry {

class RegistryFormat {
public:
  struct Parsed {
    RegistryTree tree;
    bool ok = true;
    int errorLine = 0;  // 1-based, when !ok
    QString error;
  };

  static QByteArray write(const RegistryTree& tree, const QString& heading);
  static Parsed parse(const QByteArray& bytes);

  static QString quote(const QString& text);
  static QString encodeKeyName(const QString& name);
};

}  // namespace zelvo::registry
