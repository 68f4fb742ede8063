#include "motor/insertar_campo.h"

#include "app/bitacora.h"
#include "dialogs/CampoDlg.h"
#include "dialogs/CondicionalDlg.h"
#include "dialogs/SolicitarTextoDlg.h"
#include "document/conexiones.h"
#include "framework/interaction.h"
#include "framework/resources.h"
#include "templates/campo.h"
#include "templates/campos_integrados.h"
#include "templates/textos_campo.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"

#include "campo_te.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace framework;

namespace {

constexpr UINT kPreguntaDesproteger = 222;
constexpr int kBufferTextoSeccion = 2046;

// Whether a field name can be read at a line and column.
bool HayCampoEn(ter::HWND hTe, long nLinea, int nCol) {
    std::vector<char> nombre(100, '\0');
    return ter::GetTerFieldTextAt(hTe, nLinea, nCol, ter::FIELD_NAME, nombre.data(),
                                  static_cast<int>(nombre.size())) > 0;
}

// Protected text at the caret is unprotected there when the author agrees.
bool DesprotegerSiHaceFalta(ter::HWND hTe) {
    UINT nEstilo = 0;
    const int nFuente = ter::GetTerFontId(hTe, -1, -1);
    if (!ter::GetFontInfo(hTe, nFuente, nullptr, nullptr, &nEstilo)) return true;
    if (!(nEstilo & ter::kStyleProtected)) return true;
    if (AfxMessageBox(LoadString(kPreguntaDesproteger), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    ter::SetTerCharStyle(hTe, ter::kStyleProtected, FALSE, TRUE);
    return true;
}

// A field may not go inside another one nor right behind one on the same line.
bool LugarPermitido(ter::HWND hTe) {
    long nLinea = 0;
    int nCol = 0;
    ter::TerPosToLineCol(hTe, ter::GetTerCursorAbsPos(hTe), &nLinea, &nCol);
    if (HayCampoEn(hTe, nLinea, nCol)) {
        AfxMessageBox(QStringLiteral("No se puede insertar un campo dentro de otro campo"),
                      MB_ICONINFORMATION);
        return false;
    }
    if (nCol > 0 && HayCampoEn(hTe, nLinea, nCol - 1)) {
        AfxMessageBox(QStringLiteral("No se puede insertar un campo a la par de otro campo"),
                      MB_ICONINFORMATION);
        return false;
    }
    return true;
}

// Writes a field at the caret and steps over it, so that the next piece follows it.
void EscribirCampo(ter::HWND hTe, const QString& strNombre, const QString& strTexto,
                   BOOL bRepintar) {
    ter::TerInsertField(hTe, strNombre, strTexto, bRepintar);
    ter::SetTerCursorAbsPos(
        hTe, ter::GetTerCursorAbsPos(hTe) + campos::ExtensionCampo(strNombre, strTexto));
    ter::TerRefreshCursor(hTe, FALSE);
}

// The highest section number of the document (0 without sections); none when a start marker's
// text is too long to be read.
std::optional<int> SeccionMasAlta(ter::HWND hTe) {
    int nMayor = 0;
    const QString strPrefijo = QString::fromLatin1(campos::kPrefijoMarca);
    for (BOOL bHay = ter::TerFindField(hTe, ter::FIND_FIRST, strPrefijo, 0, 0); bHay;
         bHay = ter::TerFindField(hTe, ter::FIND_NEXT, strPrefijo, 0, 0)) {
        const QString strNombre = motor::LeerNombre(hTe).texto;
        if (!strNombre.endsWith(QLatin1String(campos::kRolInicio))) continue;
        int nSeccion = 0;
        if (strNombre.size() == 12) {
            nSeccion = campos::SeccionDeMarca(strNombre);
        } else {
            const motor::LecturaCampo texto =
                motor::LeerCampo(hTe, ter::FIELD_TEXT, kBufferTextoSeccion);
            if (texto.largo >= kBufferTextoSeccion) {
                BitacoraSiempre(
                    "InsertarCampoCond: Texto de variable excede largo máximo permitido");
                return std::nullopt;
            }
            nSeccion = texto.texto.mid(1, 2).toInt(nullptr, 16);
        }
        nMayor = std::max(nMayor, nSeccion);
    }
    return nMayor;
}

}  // namespace

BOOL PuedeInsertarCampo(const CQNEditorView& vista) {
    const CDocumentoVista* pDoc = vista.GetDocumento();
    return pDoc && pDoc->EsPlantilla() && !pDoc->EsSoloLectura();
}

void OnInsertarCampo(CQNEditorView& vista) {
    const ter::HWND hTe = vista.GetTe();
    CConexiones conexiones;
    if (const CDocumentoVista* pDoc = vista.GetDocumento())
        conexiones.SetConexion(pDoc->GetConexion());
    CCampoDlg dlg(&conexiones, &vista);
    ter::TerRefreshCursor(hTe, TRUE);
    if (!DesprotegerSiHaceFalta(hTe) || !LugarPermitido(hTe)) return;
    if (dlg.DoModal() != IDOK) {
        Bitacora("CQNEditorView::OnInsertarCampo - Canceló inserción");
        return;
    }
    Bitacora("CQNEditorView::OnInsertarCampo: Categ: %d, ID: %d", dlg.m_nCategoria, dlg.m_nCampo);
    ter::TerDeleteSelection(hTe, TRUE);
    if (dlg.m_nCategoria >= CCampoDlg::kCategoriaQNVars)
        InsertarCampo(vista, dlg.m_strNombre, QString::fromLatin1(campos::kPrefijoVariable),
                      dlg.m_nCampo, dlg.m_strOpciones);
    else if (dlg.m_nCampo == CCampoDlg::kCampoCondicional)
        InsertarCampoCond(vista, dlg.m_strOpciones);
    else if (dlg.m_nCampo >= static_cast<int>(campos::kPrimeraFechaHora) &&
             dlg.m_nCampo < static_cast<int>(campos::kCampoSolicitud))
        InsertarCampo(vista, dlg.m_strNombre, QString::fromLatin1(campos::kPrefijoIntegrado),
                      dlg.m_nCampo, dlg.m_strOpciones);
    else if (dlg.m_nCampo == static_cast<int>(campos::kCampoSolicitud))
        InsertarCampoPedirTexto(vista, dlg.m_strOpciones);
}

void InsertarCampo(CQNEditorView& vista, const QString& strNombre, const QString& strPrefijo,
                   int nNumero, const QString& strOpciones) {
    EscribirCampo(vista.GetTe(), campos::NombreCampo(strPrefijo, static_cast<quint32>(nNumero)),
                  campos::TextoCampo(strNombre, strOpciones), TRUE);
}

void InsertarCampoPedirTexto(CQNEditorView& vista, const QString& strOpciones) {
    CSolicitarTextoDlg dlg(&vista);
    if (dlg.DoModal() != IDOK) return;
    const QString strTexto = dlg.m_strTexto.trimmed();
    if (strTexto.isEmpty()) {
        Bitacora("CQNEditorView::InsertarCampoPedirTexto: No introdujo texto");
        return;
    }
    // The field's text holds the prompt with "<SOLICITAR:", the options and ">": a prompt that
    // does not fit is refused rather than cut.
    const int nLibres = kLargoMaximoTextoInsertado -
                        static_cast<int>(campos::TextoSolicitud(QString(), strOpciones).size());
    if (strTexto.size() > nLibres) {
        AfxMessageBox(QStringLiteral("El texto que se le mostrará al usuario no puede tener más de "
                                     "%1 caracteres.\nActualmente tiene %2.")
                          .arg(nLibres)
                          .arg(strTexto.size()),
                      MB_ICONINFORMATION);
        return;
    }
    Bitacora("CQNEditorView::InsertarCampoPedirTexto: '%s'", qUtf8Printable(strTexto));
    InsertarCampo(vista, QString::fromLatin1(campos::kPrefijoSolicitud) + strTexto,
                  QString::fromLatin1(campos::kPrefijoIntegrado),
                  static_cast<int>(campos::kCampoSolicitud), strOpciones);
}

void InsertarCampoCond(CQNEditorView& vista, const QString& /*strOpciones*/) {
    CCondicionalDlg dlg(&vista);
    if (dlg.DoModal() != IDOK) return;
    const ter::HWND hTe = vista.GetTe();
    long nLinea = 0;
    int nCol = 0;
    ter::GetTerCursorPos(hTe, &nLinea, &nCol);
    const std::optional<int> nMayor = SeccionMasAlta(hTe);
    ter::SetTerCursorPos(hTe, nLinea, nCol, TRUE);
    if (!nMayor) return;
    const int n = *nMayor + 1;
    const QString strFinLinea = QStringLiteral("\r\n");
    vista.InsertarTexto(strFinLinea, TRUE);
    EscribirCampo(hTe, campos::NombreMarca(n, QLatin1String(campos::kRolInicio)),
                  campos::TextoInicioSeccion(n, dlg.m_strPregunta), FALSE);
    vista.InsertarTexto(strFinLinea, TRUE);
    for (const QString& strOpcion : dlg.m_lstOpciones) {
        EscribirCampo(hTe, campos::NombreMarca(n, QLatin1String(campos::kRolOpcion)),
                      campos::TextoOpcion(n, strOpcion), FALSE);
        vista.InsertarTexto(QString::fromUtf8("\r\nPonga aquí el texto para la opción: \"") +
                                strOpcion + QStringLiteral("\"\r\n\r\n"),
                            TRUE);
    }
    EscribirCampo(hTe, campos::NombreMarca(n, QLatin1String(campos::kRolFin)),
                  campos::TextoFinSeccion(n), FALSE);
    vista.InsertarTexto(strFinLinea, TRUE);
}
