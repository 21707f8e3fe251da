#pragma once
// Turns a page table (paginatabellen.h) into widgets: per row the label and
// its controls with their names, key filters, lengths and hints, and the
// entry and exit colouring of every data control; then binds the controls to
// the data module's data sources, or unbinds them.
#include <QList>

#include "mainprogram/shell/hoofdvenster/paginatabellen.h"

class QWidget;
class QGridLayout;

namespace zelvo {
class TDataModule1;
}

namespace zelvo::shell {

// The inside of a page panel that scrolls when the window is smaller than
// what the page holds; the panel's colour shows through.
QWidget* schuifVlak(QWidget* panel);

// Builds the rows into `panel` in one or two columns (a row with
// `nieuweKolom` begins the second). Returns the data controls in tab order.
QList<QWidget*> bouwPagina(const PaginaTabel& tabel, QWidget* panel);

// The same into a grid of the caller's, from its row `eersteRij` on; returns
// the row after the last.
int bouwRijen(const PaginaTabel& tabel, QWidget* ouder, QGridLayout* grid, int eersteRij, QList<QWidget*>* besturingen);

// The width of a days label ("( 365 dagen )   "), so that what stands after
// it lines up.
int dagenLabelBreedte(const QWidget* ouder);

// Binds every control of the table below `root` to the table's data source of
// the module (its lookups to their lists); with no module the controls are
// unbound. A control or data source that is missing is a programming error
// and throws.
void koppelPagina(const PaginaTabel& tabel, QWidget* root, TDataModule1* module);

// The field a data control is bound to and the data set it belongs to; for
// checks over the whole window. False for other widgets.
bool gebondenVeld(const QWidget* control, QString* veldNaam, QString* dataSetNaam, bool* veldBestaat);

}  // namespace zelvo::shell
