#pragma once
// The lenient number reader: a number text written with either separator convention, perhaps with
// a currency sign in front, read without the regional settings. The class `ToDouble` of the
// library, with its dual interface.

#include "automation/radidar.h"
#include "com/dispatch_table.h"

#include <QString>

class CToDouble : public com::Dispatch<CToDouble, automation::_ToDouble> {
public:
    static const com::DispatchTable<CToDouble>& dispatchTable();

    // The number in `a_strDato` (never negative; 0 without digits). The text is taken by
    // reference, as the interface passes it, and left unchanged. Throws oleaut::AutomationError
    // DISP_E_OVERFLOW for a text past 32,767 characters or a number beyond a double.
    double Convertir(QString& a_strDato) override;
};
