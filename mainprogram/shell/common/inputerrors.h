#pragma once
// The two kinds of input failure that the windows recover from in place: a
// value that a data-aware edit refused, and a text that could not be converted
// to the value asked for (a number, a date, a drive letter).
#include <QString>
#include <stdexcept>

namespace zelvo::shell {

class DBEditError : public std::runtime_error {
public:
  explicit DBEditError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class ConversionError : public std::runtime_error {
public:
  explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace zelvo::shell
