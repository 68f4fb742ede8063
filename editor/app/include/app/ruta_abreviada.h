#pragma once
// The folder pane's text for a path: short paths whole, long ones as their head, "/..." and
// their tail.

#include <QString>

QString TextoRutaAbreviada(const QString& strRuta);
