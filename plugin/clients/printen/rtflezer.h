#pragma once
// Reading the plug-in's RTF documents into a QTextDocument, for the preview
// and for printing: what the RTF builder writes (fonts and sizes, colours,
// bold, underline, paragraphs with tab stops and indents, tabs, page breaks,
// page margins, Windows-1252 text, \'hh and \uN) and what a word processor
// adds to a letter the user edited, which is skipped (styles, pictures,
// information, unknown destinations) while the letter's text is kept.
#include <QByteArray>
#include <QMarginsF>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace zelvo::oltra {

struct RtfDocument {
  std::unique_ptr<QTextDocument> document;
  // The page margins in points that the document sets first (a bundle of
  // documents may set them again further on; the first set holds for the
  // whole print). Nothing when the document sets none.
  bool heeftMarges = false;
  QMarginsF marges;
};

// Document units per inch: what the document's layout counts in (the screen's
// logical resolution), so that tab stops and indents in twips land where
// their points say.
qreal RtfEenhedenPerInch();

RtfDocument LeesRtf(const QByteArray& bytes);
// Raises Fout when the file is missing or cannot be read.
RtfDocument LeesRtfBestand(const QString& bestand);

}  // namespace zelvo::oltra
