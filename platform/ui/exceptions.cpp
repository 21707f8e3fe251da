/*
 * Gives Abort its fixed text and keeps Fout's message twice: as UTF-8 for what() and as QString.
 */
#include "platform/ui/exceptions.h"

namespace zelvo {

const char* Abort::what() const noexcept { return "Operation aborted"; }

Fout::Fout(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

}  // namespace zelvo
