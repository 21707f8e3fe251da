#pragma once
// The answers the taxpayer and partner pages demand before they may be left,
// as one ordered table of rules over the client record's fields. Pure logic:
// the window reads the fields, asks for the first rule that refuses, shows its
// message and focuses its control.
#include <QString>
#include <functional>
#include <optional>

namespace zelvo::shell {

// The text of a field of the client record; an empty text for an empty field.
using VeldLezer = std::function<QString(const QString& veld)>;

struct VertrekWeigering {
  QString melding;  // the whole warning text
  QString focus;    // the control that takes the focus
};

// Whether the page (0 taxpayer, 1 partner; other pages are always left) may
// be left with the record as `lees` reads it; the first rule that refuses.
std::optional<VertrekWeigering> vertrekWeigering(int pagina, const VeldLezer& lees);

// The warning for a question that must be answered first.
QString vertrekMelding(const QString& vraag);

}  // namespace zelvo::shell
