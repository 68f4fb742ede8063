#pragma once
// The folder pane's text for a path: short paths whole, long ones as their head, "/..." and
// their tail.

#include <QString>

QString TextoRutaAbreviada(const QString& strRuta);

// The folder pane's text for a folder, written without a final separator whichever way it came
// (a document's own folder is kept without one, the documents folder with one).
QString TextoCarpeta(const QString& strCarpeta);
