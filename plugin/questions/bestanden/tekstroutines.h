#pragma once
// Text replacement, field splitting and the escaping of texts for the
// plug-in's line-based XML files.
#include <QString>

namespace zelvo::oltra {

// Every occurrence of `search`, left to right and without overlap, replaced;
// the inserted replacement is not searched again. An empty search text gives
// the source unchanged.
QString VervangTekst(const QString& source, const QString& search, const QString& replacement);
// The 1-based position of the n-th occurrence of `search` in `text`; 0 when
// there are fewer than n.
int NdePositie(const QString& search, const QString& text, int n);
// Leading blanks (character 32 only) removed.
QString VerwijderVoorloopSpaties(const QString& text);
// The part before the first `ch`; the whole text when it does not occur.
QString TekstTotTeken(const QString& text, QChar ch);
// field := the part before the first `ch`; text := the rest, starting at the
// separator itself, with leading blanks removed.
void KnipVeld(QString& text, QChar ch, QString& field);
// As KnipVeld, then one leading separator is removed from the rest.
void VolgendVeld(QString& text, QChar ch, QString& field);
// All trailing CR LF pairs removed.
QString VerwijderSlotRegeleinden(const QString& text);
// before := the text in front of the first `tag`; text := what follows the
// tag. Raises Fout "Ongeldigde xml-tekenreeks: geen <tag> tag" when the tag
// does not occur, leaving the text as it was.
void KnipTotTag(QString& text, const QString& tag, QString& before);
// The text between the first "<tag>" and the first "</tag>" after it, as it
// stands; empty when either is missing.
QString LeesTagWaarde(const QString& tag, const QString& text);

// Escapes a free text for the tagged files: characters 160..255 as "&#nnn;",
// CR and LF as "&#13;" and "&#10;" (the files are read line by line), the
// double quote, "<", ">", "^", the typographic single quotes and every "&" as
// named entities. Every ampersand is escaped, so a typed "&amp;" or
// "&lt;" comes back from XmlDecode as it was typed. A character without a
// Windows-1252 byte is written as "&#<code point>;", so no file loses it.
QString XmlEncode(const QString& text);
// The inverse of XmlEncode. It also reads texts written by the older encoder,
// which left an ampersand alone when a semicolon followed within 8 characters.
QString XmlDecode(const QString& text);

}  // namespace zelvo::oltra
