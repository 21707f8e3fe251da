// Boxes 2 and 3, deductions, credits and premiums on the return forms.
#include "mainprogram/pdfforms/paginavulling.h"

namespace zelvo::pdfforms {

void VulBoxenAftrekPremies(PaginaVulling& p) { (void)p; }

}  // namespace zelvo::pdfforms
