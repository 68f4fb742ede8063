#pragma once
// Lengths as the editor shows and reads them. Lengths are held in twips: 567 to the centimetre,
// 1440 to the inch.

#include <QString>

inline constexpr int kTwipsPorCm = 567;
inline constexpr int kTwipsPorPulgada = 1440;

// "%2.2f cm" with a decimal comma; a value of 0 or less shows as 0,00 cm.
QString TwipsATexto(int nTwips);
// A number at the start of the text (comma or point as decimal separator; nothing readable
// gives 0), in inches when the text holds "pda" in any letter case, else in centimetres; the
// twips are cut toward zero.
int TextoATwips(const QString& strTexto);
