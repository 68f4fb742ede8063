#pragma once
// The Windows paper codes the documents use, with their sizes in twips.

// The first code, in the order the page set-up prefers them, whose width and height are both
// within 15 twips of the given ones; 1 (letter) when none matches.
int DetectarTamanoPapel(int nAncho, int nAlto);
// The size of a code; false for a code without an entry (14, 16 to 23, outside 1..36).
bool GetDimensionesPapel(int nCodigo, int& nAncho, int& nAlto);
