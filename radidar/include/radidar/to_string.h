#pragma once
// The format language of the variables' formats: a pattern translated into an automation format
// pattern with markers, the automation Format function, then the markers replaced by Spanish
// weekday and month names, normalised separators, amounts in words and upper-case stretches.
// The class `ToString` of the library, with its dual interface.

#include "automation/radidar.h"
#include "com/dispatch_table.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class CToString : public com::Dispatch<CToString, automation::_ToString> {
public:
    static const com::DispatchTable<CToString>& dispatchTable();

    // The value `a_strDato` written by the pattern `a_strRadidar`. Throws oleaut::AutomationError
    // (type mismatch for a weekday or month of a value that is no date, overflow for texts past
    // 32,767 characters); errors of the amounts in words are shown there and leave them empty.
    QString Convertir(const QString& a_strDato, const QString& a_strRadidar) override;

private:
    friend struct NumeroALetrasPrueba;  // the amounts' own table of cases

    void TraducirPatron(QString& strPatron);
    static QString MarcarBloquesNumericos(const QString& strPatron);
    QString ReemplazarMarcas(QString strTexto, const oleaut::Variant& varDato);

    // Amounts in words.
    QString NumeroALetras(const QString& a_strNumero, bool a_bDecimales);
    void CargarTablas();
    static std::int64_t DivisorEscala(std::int64_t a_lngValor);
    QString NombreEscala(std::int64_t a_lngDivisor, bool a_bSingular) const;
    QString CentenasALetras(int a_nValor, bool a_bCorta) const;
    QString DecenasALetras(int a_nValor, bool a_bCorta) const;
    QString EnteroALetras(std::int64_t a_lngValor) const;
    QString MilesDeMillonesALetras(std::int64_t a_lngMillones) const;

    // Translation state, reset by every call.
    int m_nCuentaM = 0;
    int m_nCuentaD = 0;
    bool m_bComillaSimple = false;
    bool m_bComillaDoble = false;

    QStringList m_astrUnidades;
    QStringList m_astrDecenas;
    QStringList m_astrCentenas;
    QStringList m_astrUnidadesCortas;
};
