#pragma once
// The runner that shows a specification form in its dialog, modally over the
// window given, until the form is closed.
#include "plugin/specifications/forms/specificatietemplate.h"

class QWidget;

namespace zelvo::oltra {

class TSpecificatieVensterToner : public ISpecificatieToner {
public:
  explicit TSpecificatieVensterToner(QWidget* ouder = nullptr) : m_ouder(ouder) {}
  void Toon(TSpecificatieTemplate& formulier) override;
  void ToonEigenFormulier(TSpecificatieBasis& formulier) override;

private:
  QWidget* m_ouder;
};

}  // namespace zelvo::oltra
