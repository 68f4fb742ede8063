#include "document/QNEditorDoc.h"

#include "app/carpetas.h"
#include "base/cp1252.h"
#include "dialogs/FirmasDlg.h"
#include "dialogs/MensajeDlg.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "sign/errors.h"
#include "sign/signed_data.h"
#include "sign/store.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"

#include <QDateTime>

using framework::AfxMessageBox;
using framework::LoadString;

namespace {

enum : UINT {
    IDS_REMOVER_FIRMAS = 150,
    IDS_DOCUMENTO_SIN_TEXTO = 151,
    IDS_SIN_CERTIFICADO = 152,
    IDS_NO_SE_PUDO_FIRMAR = 153,
    IDS_FIRMAS_NO_VALIDADAS = 154,
    IDS_CERTIFICADO_CON_PROBLEMAS = 155,
    IDS_CAPICOM_NO_INSTALADO = 231,
};

CCreadorCapicom* g_pCreador = nullptr;

void Crear(const char* szClase) {
    if (g_pCreador) g_pCreador->Crear(szClase);
}

// The component keeps its store and trusted roots in the user data folder.
void PrepararAlmacen() {
    sign::Store::SetUserFolder(CCarpetas::DirDatosUsuario());
}

}  // namespace

CDocumentoFirmado::CDocumentoFirmado() {
    MapCommand(ID_FIRMAR, [this] { InsertarFirmaDigital(1); });
    MapCommand(ID_VALIDAR_FIRMAS, [this] { OnValidarFirmas(); });
    MapCommand(ID_REMOVER_FIRMAS, [this] { RemoverFirmaDigital(1); });
    MapUpdate(ID_FIRMAR, [](framework::CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); });
    const auto conFirma = [this](framework::CCmdUI* pCmdUI) {
        pCmdUI->Enable(!GetFirma().isEmpty());
    };
    MapUpdate(ID_VALIDAR_FIRMAS, conFirma);
    MapUpdate(ID_REMOVER_FIRMAS, conFirma);
}

void CDocumentoFirmado::SetCreadorCapicom(CCreadorCapicom* pCreador) {
    g_pCreador = pCreador;
}

CQNEditorDoc& CDocumentoFirmado::Documento() {
    return static_cast<CQNEditorDoc&>(*this);
}

short CDocumentoFirmado::InsertarFirmaDigital(short mostrarLista) {
    CQNEditorDoc& doc = Documento();
    const QString strAnterior = doc.m_strFirma;
    CMensajeDlg dlg;
    CQNEditorView* pVista = doc.GetVista();
    if (!pVista || ter::GetTerTextLength(pVista->GetTe()) == 0) {
        AfxMessageBox(LoadString(IDS_DOCUMENTO_SIN_TEXTO), framework::MB_ICONINFORMATION);
        return 1;
    }
    dlg.m_strEncabezado = LoadString(IDS_NO_SE_PUDO_FIRMAR);
    if (!strAnterior.isEmpty() && !ValidarFirmaDigital(&dlg.m_strDetalle)) {
        dlg.m_strMensaje = LoadString(IDS_FIRMAS_NO_VALIDADAS);
        dlg.DoModal();
        return 2;
    }
    try {
        Crear("Settings");
        sign::Settings().SetEnablePromptForCertificateUI(true);
    } catch (...) {
        dlg.m_strDetalle = LoadString(IDS_CAPICOM_NO_INSTALADO);
        dlg.DoModal();
        return 3;
    }
    dlg.m_strMensaje = LoadString(IDS_CERTIFICADO_CON_PROBLEMAS);
    QString strFirmado;
    try {
        strFirmado = Firmar(strAnterior);
    } catch (...) {
        const CFallaFirma falla = CFallaFirma::Actual();
        if (falla.m_nTipo == CFallaFirma::kErrorCom) {
            if (falla.m_nCodigo == sign::kErrorNoSigningCertificate) {
                AfxMessageBox(LoadString(IDS_SIN_CERTIFICADO), framework::MB_ICONINFORMATION);
            } else if (falla.m_nCodigo != sign::kErrorCancelled) {
                if (!strAnterior.isEmpty()) SetEstadoFirma(kFirmaInvalida);
                dlg.m_strDetalle = falla.m_strDetalle;
                dlg.DoModal();
            }
            return 4;
        }
        dlg.m_strDetalle = falla.m_strDetalle;
        dlg.DoModal();
        return falla.m_nTipo == CFallaFirma::kErrorNumero ? 5 : 6;
    }
    doc.m_strFirma = strFirmado;
    SetEstadoFirma(kFirmaValida);
    SetSoloLectura(TRUE);
    SetModifiedFlag(TRUE);
    if (ValidarFirmaDigital(&dlg.m_strDetalle)) {
        if (mostrarLista) OnValidarFirmas();
        return 0;
    }
    dlg.DoModal();
    if (!strAnterior.isEmpty()) {
        // The co-signature is dropped; the document keeps the signatures it had, which verified.
        doc.m_strFirma = strAnterior;
    } else {
        SetSoloLectura(FALSE);
        SetModifiedFlag(TRUE);
        SetEstadoFirma(kFirmaNinguna);
        doc.m_strFirma.clear();
    }
    return 0;
}

QString CDocumentoFirmado::Firmar(const QString& strAnterior) {
    PrepararAlmacen();
    Crear("Attribute");
    sign::Attribute hora;
    hora.SetName(sign::kAttributeSigningTime);
    hora.SetValue(QDateTime::currentDateTime());
    Crear("Signer");
    sign::Signer firmante;
    firmante.AuthenticatedAttributes().Add(hora);
    Crear("SignedData");
    sign::SignedData datos;
    datos.SetContent(ObtenerTextoDocumento());
    if (strAnterior.isEmpty()) return datos.Sign(&firmante, true, sign::kEncodeBase64);
    // Verifying loads the present message, so that the new signer joins its signers.
    datos.Verify(strAnterior, true, sign::kVerifySignatureAndCertificate);
    return datos.CoSign(&firmante, sign::kEncodeBase64);
}

BOOL CDocumentoFirmado::ValidarFirmaDigital(QString* pCausa) {
    QString strCausa;
    BOOL bValida = FALSE;
    try {
        PrepararAlmacen();
        Crear("SignedData");
        sign::SignedData datos;
        datos.SetContent(ObtenerTextoDocumento());
        datos.Verify(Documento().m_strFirma, true, sign::kVerifySignatureAndCertificate);
        bValida = TRUE;
    } catch (...) {
        strCausa = CFallaFirma::Actual().m_strDetalle;
    }
    if (pCausa)
        *pCausa = strCausa;
    else if (!bValida)
        AfxMessageBox(QStringLiteral("No se pudo validar la firma digital\r\rCausa:\r") + strCausa);
    return bValida;
}

QString CDocumentoFirmado::ObtenerTextoDocumento() {
    CQNEditorView* pVista = Documento().GetVista();
    if (!pVista) return {};
    const ter::HWND hTe = pVista->GetTe();
    long nLinea1 = 0, nLinea2 = 0;
    int nCol1 = 0, nCol2 = 0;
    const BOOL bSeleccion = ter::GetTerSelection(hTe, &nLinea1, &nCol1, &nLinea2, &nCol2);
    pVista->EjecutarComandoTe(ter::ID_SELECT_ALL);
    long nLongitud = 0;
    QByteArray texto;
    if (ter::HGLOBAL hTexto = ter::GetTerSelectedText(hTe, &nLongitud)) {
        texto = QByteArray(static_cast<const char*>(ter::GlobalLock(hTexto)), nLongitud);
        ter::GlobalUnlock(hTexto);
        ter::GlobalFree(hTexto);
    }
    // The reported length counts the closing zero byte, which is no part of the text.
    if (const qsizetype nCero = texto.indexOf('\0'); nCero >= 0) texto.truncate(nCero);
    ter::TerDeselect(hTe, FALSE);
    if (bSeleccion) ter::TerSelectRange(hTe, nLinea1, nCol1, nLinea2, nCol2, FALSE);
    return cp1252::decode(texto);
}

void CDocumentoFirmado::OnValidarFirmas() {
    CFirmasDlg dlg;
    dlg.m_strFirma = Documento().m_strFirma;
    dlg.m_strTexto = ObtenerTextoDocumento();
    dlg.DoModal();
    SetEstadoFirma(dlg.m_bTodasValidas ? kFirmaValida : kFirmaInvalida);
}

short CDocumentoFirmado::RemoverFirmaDigital(short preguntar) {
    if (preguntar &&
        AfxMessageBox(LoadString(IDS_REMOVER_FIRMAS),
                      framework::MB_YESNO | framework::MB_ICONQUESTION) != framework::IDYES)
        return 1;
    Documento().m_strFirma.clear();
    SetSoloLectura(FALSE);
    SetModifiedFlag(TRUE);
    SetEstadoFirma(kFirmaNinguna);
    return 0;
}
