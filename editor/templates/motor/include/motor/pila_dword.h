#pragma once
// A stack of 32-bit values in a growable array: the numbers of the sections that enclose the
// one the repair is in.

#include "base/windows_types.h"

#include <vector>

class CPilaDWord {
public:
    void Apilar(DWORD valor) { m_valores.push_back(valor); }
    // The top value; 0 when the stack is empty.
    DWORD Tope() const { return m_valores.empty() ? 0 : m_valores.back(); }
    // Removes the top value and returns it; 0 when the stack is empty.
    DWORD Desapilar() {
        if (m_valores.empty()) return 0;
        const DWORD valor = m_valores.back();
        m_valores.pop_back();
        return valor;
    }
    bool EstaVacia() const { return m_valores.empty(); }

private:
    std::vector<DWORD> m_valores;
};
