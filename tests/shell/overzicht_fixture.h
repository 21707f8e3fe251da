#pragma once
// The main window over a real data module on its overview page, with a
// recording loader, a spy on the re-reads and the program's own windows only
// noted instead of shown.
#include "mainprogram/shell/modules/modulecommandos.h"
#include "mainprogram/shell/hoofdvenster/overzichtpagina.h"
#include "tests/shell/opnamelader.h"
#include "tests/shell/paginas_fixture.h"

namespace zelvo::shell::overzichttest {

using proef::OpnameLader;

// Records each re-read and mark cleared, then does it on the window.
class SpionOmgeving : public CommandoOmgeving {
public:
  SpionOmgeving(QStringList* log) : log_(log) {}
  std::shared_ptr<CommandoOmgeving> echt;
  QString biljet() const override { return echt->biljet(); }
  void herleesTabel(const QString& t) override {
    *log_ << t;
    echt->herleesTabel(t);
  }
  void herleesTotalen(char w) override {
    *log_ << QString(QLatin1Char(w));
    echt->herleesTotalen(w);
  }
  void wisMarkering(const QString& v) override {
    *log_ << "wis " + v;
    echt->wisMarkering(v);
  }

private:
  QStringList* log_;
};

class OverzichtFixture : public paginatest::PaginaFixture {
protected:
  void SetUp() override {
    PaginaFixture::SetUp();
    lader = std::make_shared<OpnameLader>();
    lader->log = &opname;
    lader->metPersoon = true;
    venster->zetModuleLader(lader);
    auto spion = std::make_shared<SpionOmgeving>(&opname);
    spion->echt = venster->zetCommandoOmgeving(spion);
    venster->toonEigenVenster = [this](QWidget& w) { opname << "toon " + w.windowTitle(); };
    // The optimisation is the toolbar's command; here it only says it ran.
    venster->commandos().zet(QStringLiteral("SpeedButton3Click"), [this] { opname << "SpeedButton3Click"; });
    toonPagina(5);
  }
  OverzichtPagina& pagina() { return *venster->overzichtPagina(); }

  std::shared_ptr<OpnameLader> lader;
  QStringList opname;
};

}  // namespace zelvo::shell::overzichttest
