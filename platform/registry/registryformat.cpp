#include "platform/registry/registryformat.h"

#include <QStringDecoder>
#include <cstdint>

namespace zelvo::registry {

namespace {

bool isControl(char16_t c) { return c < 0x20 || c == 0x7F; }

QString hex2(char16_t c) { return QStringLiteral("%1").arg(int(c), 2, 16, QLatin1Char('0')).toUpper(); }

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing
// quote. False on a malformed text.
bool readQuoted(const QString& line, qsizetype& pos, QString& out) {
  if (pos >= line.size() || line[pos] != QLatin1Char('"')) return false;
  ++pos;
  out.clear();
  while (pos < line.size()) {
    const QChar c = line[pos++];
    if (c == QLatin1Char('"')) return true;
    if (c != QLatin1Char('\\')) {
      out.append(c);
      continue;
    }
    if (pos >= line.size()) return false;
    const QChar e = line[pos++];
    switch (e.unicode()) {
      case '\\': out.append(QLatin1Char('\\')); break;
      case '"': out.append(QLatin1Char('"')); break;
      case 'n': out.append(QLatin1Char('\n')); break;
      case 'r': out.append(QLatin1Char('\r')); break;
      case 't': out.append(QLatin1Char('\t')); break;
      case 'x': {
        if (pos + 2 > line.size()) return false;
        const int hi = hexDigit(line[pos]), lo = hexDigit(line[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        out.append(QChar(char16_t(hi * 16 + lo)));
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

bool decodeKeyName(const QString& encoded, QString& out) {
  out.clear();
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    if (encoded[i] != QLatin1Char('%')) {
      out.append(encoded[i]);
      continue;
    }
    if (i + 2 >= encoded.size()) return false;
    const int hi = hexDigit(encoded[i + 1]), lo = hexDigit(encoded[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out.append(QChar(char16_t(hi * 16 + lo)));
    i += 2;
  }
  return true;
}

}  // namespace

QString RegistryFormat::quote(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out.append(QLatin1Char('"'));
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out.append(QLatin1String("\\\\")); break;
      case '"': out.append(QLatin1String("\\\"")); break;
      case '\n': out.append(QLatin1String("\\n")); break;
      case '\r': out.append(QLatin1String("\\r")); break;
      case '\t': out.append(QLatin1String("\\t")); break;
      default:
        if (isControl(c.unicode()))
          out.append(QLatin1String("\\x") + hex2(c.unicode()));
        else
          out.append(c);
    }
  }
  out.append(QLatin1Char('"'));
  return out;
}

QString RegistryFormat::encodeKeyName(const QString& name) {
  QString out;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if (u == '%' || u == '[' || u == ']' || isControl(u))
      out.append(QLatin1Char('%') + hex2(u));
    else
      out.append(c);
  }
  return out;
}

QByteArray RegistryFormat::write(const RegistryTree& tree, const QString& heading) {
  QString text = QStringLiteral("; ") + heading + QLatin1Char('\n');
  auto writeValues = [&text](const RegistryKey& key) {
    for (const RegistryValue& v : key.values) {
      text += quote(v.name) + QLatin1Char('=');
      text += v.type == ValueType::Integer ? QStringLiteral("int:") + QString::number(v.number) : quote(v.text);
      text += QLatin1Char('\n');
    }
  };
  writeValues(tree.rootKey());
  for (const RegistryKey* key : tree.keys()) {
    // A key without values that has keys below it is implied by them.
    if (key->values.isEmpty() && !tree.subKeyNames(key->path).isEmpty()) continue;
    QStringList parts = RegistryTree::splitPath(key->path);
    for (QString& p : parts) p = encodeKeyName(p);
    text += QStringLiteral("\n[") + parts.join(QLatin1Char('\\')) + QLatin1String("]\n");
    writeValues(*key);
  }
  return text.toUtf8();
}

RegistryFormat::Parsed RegistryFormat::parse(const QByteArray& bytes) {
  Parsed result;
  auto fail = [&result](int line, const QString& why) {
    result.ok = false;
    result.errorLine = line;
    result.error = why;
    result.tree = RegistryTree();
    return result;
  };

  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(bytes);
  if (decoder.hasError()) return fail(0, QStringLiteral("geen geldige UTF-8-tekst"));
  if (text.contains(QChar(u'\0'))) return fail(0, QStringLiteral("bevat nul-tekens"));

  const QStringList lines = text.split(QLatin1Char('\n'));
  QString currentKey;  // "" is the root
  for (int n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
      continue;
    if (trimmed.startsWith(QLatin1Char('['))) {
      if (!trimmed.endsWith(QLatin1Char(']'))) return fail(n + 1, QStringLiteral("sectie zonder ]"));
      QStringList parts = RegistryTree::splitPath(trimmed.mid(1, trimmed.size() - 2));
      for (QString& p : parts) {
        QString decoded;
        if (!decodeKeyName(p, decoded)) return fail(n + 1, QStringLiteral("ongeldige sleutelnaam"));
        p = decoded;
      }
      currentKey = parts.join(QLatin1Char('\\'));
      result.tree.ensureKey(currentKey);
      continue;
    }
    qsizetype pos = 0;
    QString name;
    auto skipBlanks = [&trimmed, &pos] {
      while (pos < trimmed.size() && (trimmed[pos] == QLatin1Char(' ') || trimmed[pos] == QLatin1Char('\t'))) ++pos;
    };
    if (!readQuoted(trimmed, pos, name)) return fail(n + 1, QStringLiteral("ongeldige waardenaam"));
    skipBlanks();
    if (pos >= trimmed.size() || trimmed[pos] != QLatin1Char('='))
      return fail(n + 1, QStringLiteral("ongeldige waardenaam"));
    ++pos;
    skipBlanks();
    RegistryValue value{name, ValueType::None, {}, 0};
    if (trimmed.mid(pos).startsWith(QLatin1String("int:"))) {
      bool ok = false;
      const qlonglong number = trimmed.mid(pos + 4).toLongLong(&ok);
      if (!ok || number < INT32_MIN || number > INT32_MAX) return fail(n + 1, QStringLiteral("ongeldig getal"));
      value.type = ValueType::Integer;
      value.number = qint32(number);
    } else {
      if (!readQuoted(trimmed, pos, value.text) || pos != trimmed.size())
        return fail(n + 1, QStringLiteral("ongeldige tekstwaarde"));
      value.type = ValueType::String;
    }
    result.tree.ensureKey(currentKey).setValue(name) = value;
  }
  return result;
}

}  // namespace zelvo::registry
