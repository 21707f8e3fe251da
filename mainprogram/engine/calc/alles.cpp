/*
 * Turns slot numbers, persons and page positions into byte offsets in the result record and reads
 * or writes its texts and flags there, throwing std::out_of_range when one of those three is out
 * of range.
 */
#include "mainprogram/engine/calc/alles.h"

#include <stdexcept>
#include <string>

namespace zelvo {

std::size_t TAlles::offset(int k) {
  if (k < 0 || k >= AantalSlots)
    throw std::out_of_range("TAlles: slot " + std::to_string(k) + " bestaat niet");
  return std::size_t(k) * 8;
}

std::size_t TAlles::tekstOffset(int persoon, Tekst welke) {
  if (persoon != 1 && persoon != 2) throw std::out_of_range("TAlles: persoon moet 1 of 2 zijn");
  // Partner with DUITSLAND: 1208 + 2 x 4 = 1216.
  return (persoon == 1 ? TekstOffsetBpl : TekstOffsetPar) + std::size_t(welke) * TekstCel;
}

QString TAlles::tekst(int persoon, Tekst welke) const {
  const char* p = reinterpret_cast<const char*>(bytes_ + tekstOffset(persoon, welke));
  return QString::fromLatin1(p, int(strnlen(p, TekstCel - 1)));
}

void TAlles::setTekst(int persoon, Tekst welke, const QString& waarde) {
  unsigned char* p = bytes_ + tekstOffset(persoon, welke);
  // Clearing all four bytes first keeps the terminator and leaves no tail of a longer old text,
  // which operator== would see as a difference.
  std::memset(p, 0, TekstCel);
  const QByteArray latin = waarde.left(int(TekstCel) - 1).toLatin1();
  std::memcpy(p, latin.constData(), std::size_t(latin.size()));
}

bool TAlles::paginaVlag(int positie) const {
  if (positie < 1 || positie > AantalPaginaVlaggen) throw std::out_of_range("TAlles: paginapositie");
  return bytes_[PaginaVlaggenOffset + std::size_t(positie - 1)] != 0;
}

void TAlles::setPaginaVlag(int positie, bool gedrukt) {
  if (positie < 1 || positie > AantalPaginaVlaggen) throw std::out_of_range("TAlles: paginapositie");
  // Position 23 lands on byte 2160 + 22 = 2182, in slot 272.
  bytes_[PaginaVlaggenOffset + std::size_t(positie - 1)] = gedrukt ? 1 : 0;
}

}  // namespace zelvo
