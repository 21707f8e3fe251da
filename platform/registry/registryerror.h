#pragma once
// The failure of a registry read or write (a value of the wrong type, a value
// that is missing where one is required, a settings file that cannot be saved).
#include <QString>
#include <stdexcept>

namespace zelvo::registry {

class RegistryError : public std::runtime_error {
public:
  explicit RegistryError(const QString& message)
      : std::runtime_error(message.toStdString()), m_message(message) {}
  const QString& message() const { return m_message; }

private:
  QString m_message;
};

}  // namespace zelvo::registry
