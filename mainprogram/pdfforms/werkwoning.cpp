// Work, home and other income on the return forms.
#include "mainprogram/pdfforms/paginavulling.h"

namespace zelvo::pdfforms {

void VulWerkWoningInkomen(PaginaVulling& p) { (void)p; }

}  // namespace zelvo::pdfforms
