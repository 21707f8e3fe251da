#pragma once
// Where a filled form goes: shown in the desktop's default PDF application or
// sent to the default printer. One small interface, so tests put a fake in its
// place and no test ever starts a viewer or prints.
#include <QString>

namespace zelvo::pdfforms {

class FormulierUitvoer {
public:
  virtual ~FormulierUitvoer() = default;
  // Both return true when the file was handed over.
  virtual bool Toon(const QString& pdfFile) = 0;
  virtual bool Druk(const QString& pdfFile) = 0;
};

// Prints the file with the print program (`lp`) started with an argument
// list: "-d <destination>" when one is given (else the program's own, LPDEST
// or the default printer), "--" and the absolute file name. True when the
// program ran and succeeded.
bool DrukMetLp(const QString& programma, const QString& bestemming, const QString& pdfFile);

// The desktop: "open" through QDesktopServices, "print" through CUPS's `lp`
// started with an argument list (never a shell string).
class DesktopFormulierUitvoer : public FormulierUitvoer {
public:
  bool Toon(const QString& pdfFile) override;
  bool Druk(const QString& pdfFile) override;
  // The print program; "lp" unless set otherwise.
  QString printProgramma = QStringLiteral("lp");
};

// The output in use (the desktop one unless one was installed).
FormulierUitvoer& formulierUitvoer();
// Installs an output (not owned; nullptr returns to the desktop one) and
// returns the one installed before.
FormulierUitvoer* setFormulierUitvoer(FormulierUitvoer* uitvoer);

class FormulierUitvoerScope {
public:
  explicit FormulierUitvoerScope(FormulierUitvoer& uitvoer) : m_previous(setFormulierUitvoer(&uitvoer)) {}
  ~FormulierUitvoerScope() { setFormulierUitvoer(m_previous); }
  FormulierUitvoerScope(const FormulierUitvoerScope&) = delete;
  FormulierUitvoerScope& operator=(const FormulierUitvoerScope&) = delete;

private:
  FormulierUitvoer* m_previous;
};

}  // namespace zelvo::pdfforms
