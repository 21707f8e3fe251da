#include "plugin/clients/aangifte/aangiftevarianten.h"

#include <QCoreApplication>

namespace zelvo::oltra {

AangifteVarianten& AangifteVarianten::instance() {
  static AangifteVarianten varianten;
  return varianten;
}

AangifteVarianten::~AangifteVarianten() {
  // Forms cannot be freed once their application is gone; the process is
  // ending then and takes them along.
  if (!QCoreApplication::instance())
    for (auto& v : m_varianten) (void)v.release();
}

QObject* AangifteVarianten::Variant(TAangifteVariant variant) {
  auto& slot = m_varianten[std::size_t(variant)];
  if (!slot && m_maker) slot = m_maker(variant);
  return slot.get();
}

void AangifteVarianten::Wis() {
  for (auto& v : m_varianten) v.reset();
}

}  // namespace zelvo::oltra
