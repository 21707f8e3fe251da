#pragma once
// The program's two exceptions. Abort ends the current action without a word
// (a rule that refused a value has already said why). Fout carries a Dutch
// message for the user; the event guard shows it.
#include <QString>
#include <stdexcept>

namespace zelvo {

class Abort : public std::exception {
public:
  const char* what() const noexcept override;
};

class Fout : public std::runtime_error {
public:
  explicit Fout(const QString& message);
  const QString& message() const { return m_message; }

private:
  QString m_message;
};

}  // namespace zelvo
