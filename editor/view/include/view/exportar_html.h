#pragma once
// The HTML export's copy of the control's page: lines end in CR LF, and the first line that
// declares the page as UTF-8 in the form the control's 8-bit pages carried declares it as
// Windows-1252; every other byte is copied as it is.

#include <QByteArray>

QByteArray CorregirHtml(const QByteArray& html);
