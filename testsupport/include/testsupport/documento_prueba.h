#pragma once
// A document for the tests of the view and of what works on it (the template engine): every flag
// and text the view asks for, kept in plain members that the test sets and reads. Only tests that
// link the editor's view may include it.

#include "view/documento_vista.h"

class CDocumentoPrueba : public CDocumentoVista {
public:
    void AutoGuardar() override { ++m_nAutoGuardados; }
    QString GetFirma() const override { return m_strFirma; }
    BOOL ValidarFirmaDigital(QString& strDetalle) override {
        ++m_nValidaciones;
        strDetalle = m_bFirmaValida ? QString() : m_strCausa;
        return m_bFirmaValida;
    }
    int GetEstadoFirma() const override { return m_nEstadoFirma; }
    void SetEstadoFirma(int nEstado) override { m_nEstadoFirma = nEstado; }
    BOOL EsSoloLectura() const override { return m_bSoloLectura; }
    void SetSoloLectura(BOOL bSoloLectura) override { m_bSoloLectura = bSoloLectura; }
    BOOL EsPlantilla() const override { return m_bPlantilla; }
    void SetPlantilla(BOOL bPlantilla) override { m_bPlantilla = bPlantilla; }
    QString GetTitulo() const override { return m_strTitulo; }
    int DetectarTamanoPapel(int, int) const override { return m_nPapel; }
    QString GetConexion() const override { return m_strConexion; }
    oleaut::DispatchPtr GetObjetoAutomatizacion() override { return m_pObjeto; }

    int m_nAutoGuardados = 0;
    int m_nValidaciones = 0;
    QString m_strFirma;
    bool m_bFirmaValida = true;
    QString m_strCausa = QStringLiteral("[0x80004005] Firma alterada");
    int m_nEstadoFirma = kFirmaNinguna;
    BOOL m_bSoloLectura = FALSE;
    BOOL m_bPlantilla = FALSE;
    QString m_strTitulo;
    int m_nPapel = 1;
    QString m_strConexion;
    oleaut::DispatchPtr m_pObjeto;
};
