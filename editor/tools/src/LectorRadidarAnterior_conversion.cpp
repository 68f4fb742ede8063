// The legacy areas into the editor's view: through the clipboard as rich text, paragraph formats
// copied one by one, the old tags marked in the body control and then turned into template
// fields, the page-number token into the control's page-number field.

#include "tools/LectorRadidarAnterior.h"

#include "ado/command.h"
#include "ado/error.h"
#include "app/QNEditor.h"
#include "app/bitacora.h"
#include "control_anterior.h"
#include "document/conexiones.h"
#include "templates/textos_campo.h"
#include "ter/ter.h"
#include "view/QNEditorView.h"
#include "view/documento_vista.h"
#include "view/estado_texto.h"

#include <QClipboard>
#include <QGuiApplication>

using legacyctl::RichTextControl;
using namespace legacyctl;
using namespace anterior;

namespace {

constexpr COLORREF kAzul = 0xFF0000;
constexpr COLORREF kNegro = 0;
constexpr int kLargoMaximoEtiqueta = 30;
constexpr int kMaximoOpciones = kCampoFinSeccion - kCampoPrimeraOpcion;
const QString kPaginaAnterior = QStringLiteral("<#PAG#>");
const QString kSqlVariable =
    QStringLiteral("SELECT var_variable FROM VAR_VARIABLE WHERE var_nombre = ?");

// Keeps the window alive while the control and the clipboard finish their work.
void Esperar(DWORD nMilisegundos) {
    if (CQNEditorApp* pApp = ObtenerApp()) pApp->EsperarProcesandoMensajes(nMilisegundos);
}

int Buscar(RichTextControl& c, const QString& strTexto, int nDesde) {
    Seleccionar(c, nDesde, 0);
    return Llamar(c, DISPID_Find, {strTexto, std::int32_t(-1), std::int32_t(0)});
}

// Selects characters [nDesde, nHasta) of the editing control by absolute position.
void SeleccionarTe(ter::HWND hTe, long nDesde, long nHasta) {
    long nLinea1 = 0, nLinea2 = 0;
    int nColumna1 = 0, nColumna2 = 0;
    ter::TerPosToLineCol(hTe, nDesde, &nLinea1, &nColumna1);
    ter::TerPosToLineCol(hTe, nHasta, &nLinea2, &nColumna2);
    ter::TerSelectRange(hTe, nLinea1, nColumna1, nLinea2, nColumna2, FALSE);
}

QString NombreCampo(int nNumero, int nSeccion) {
    const char* pszFormato = nNumero == kCampoInicioSeccion ? "CND:%04X:INI"
                             : nNumero == kCampoFinSeccion  ? "CND:%04X:FIN"
                                                            : "CND:%04X:OPC";
    if (nNumero < kCampoInicioSeccion || nNumero > kCampoFinSeccion)
        return QString::asprintf("QNV:%08X", unsigned(nNumero));
    return QString::asprintf(pszFormato, unsigned(nSeccion));
}

}  // namespace

BOOL CLectorRadidarAnterior::PegarTextoConvertido(CQNEditorView& vista) {
    const ter::HWND hTe = vista.GetTe();
    ter::TerRepaint(hTe, TRUE);
    ter::TerEnablePaint(hTe, FALSE);
    Esperar(500);
    CDocumentoVista* pDoc = vista.GetDocumento();
    const BOOL bSoloLectura = pDoc && pDoc->EsSoloLectura();
    if (bSoloLectura) pDoc->SetSoloLectura(FALSE);

    Poner(*m_cuerpo, DISPID_Redraw, oleaut::Variant::fromBool(true));
    vista.EjecutarComandoTe(ter::ID_DOC_BEGIN);
    Bitacora("PegarTextoConvertido: CopiarTexto");
    CopiarAClipboard(*m_cuerpo);
    Esperar(100);
    Bitacora("PegarTextoConvertido: Antes de pegar Texto");
    vista.EjecutarComandoTe(ter::ID_PASTE);
    Bitacora("PegarTextoConvertido: Después de pegar Texto");

    CopiarRadidarParrafos(vista);
    ConvertirEtiquetas(vista);
    const BOOL bPlantilla = ConvertirCampos(vista);
    if (pDoc) pDoc->SetPlantilla(bPlantilla);

    Bitacora("PegarTextoConvertido: CopiarEncab");
    const BOOL bEncabezado = PegarArea(vista, *m_encabezado, TRUE);
    Bitacora("PegarTextoConvertido: CopiarPiePag");
    const BOOL bPie = PegarArea(vista, *m_pie, FALSE);
    if (bEncabezado || bPie) ReemplazarNumerosPagina(vista);
    if (m_nPrimeraPagina > 1)
        ter::SetTerPageNumbering(hTe, ter::kAllSections, 0, TRUE, m_nPrimeraPagina);

    vista.EjecutarComandoTe(ter::ID_DOC_BEGIN);
    RestaurarPortapapeles();
    ter::SetTerMargins(hTe, ter::kAllSections, m_nMargenIzquierdo, m_nMargenDerecho,
                       m_nMargenSuperior, m_nMargenInferior, m_nDistanciaEncabezado,
                       m_nDistanciaPie, TRUE);
    if (bSoloLectura) {
        pDoc->SetSoloLectura(TRUE);
        pDoc->SetModifiedFlag(FALSE);
    }
    ter::TerEnablePaint(hTe, TRUE);
    ter::TerRepaint(hTe, TRUE);
    return TRUE;
}

BOOL CLectorRadidarAnterior::PegarArea(CQNEditorView& vista, RichTextControl& control,
                                       BOOL bEncabezado) {
    if (!CopiarAClipboard(control)) return FALSE;
    const ter::HWND hTe = vista.GetTe();
    Bitacora(bEncabezado ? "PegarTextoConvertido: Antes de pegar Encabezado"
                         : "PegarTextoConvertido: Antes de pegar Pie de Página");
    ter::TerEditHeaderFooter(hTe, bEncabezado, TRUE);
    vista.EjecutarComandoTe(ter::ID_PASTE);
    // The page-number tokens of the area are replaced while the caret is in it.
    ReemplazarNumerosPagina(vista);
    if (ter::GetTerCommandState(hTe, ter::ID_EDIT_HDR_FTR))
        ter::TerRunCommand(hTe, ter::ID_EDIT_HDR_FTR);
    Bitacora(bEncabezado ? "PegarTextoConvertido: Después de pegar Encabezado"
                         : "PegarTextoConvertido: Después de pegar Pie de Página");
    return TRUE;
}

void CLectorRadidarAnterior::ReemplazarNumerosPagina(CQNEditorView& vista) {
    const ter::HWND hTe = vista.GetTe();
    for (;;) {
        const long nPos = ter::TerSearchText(hTe, kPaginaAnterior, QString(), ter::kSearchMatchCase,
                                             0, ter::kEndOfText);
        if (nPos < 0) return;
        SeleccionarTe(hTe, nPos, nPos + kPaginaAnterior.size());
        if (!ter::TerDeleteSelection(hTe, FALSE)) return;
        vista.EjecutarComandoTe(ter::ID_PAGE_NUMBER);
    }
}

BOOL CLectorRadidarAnterior::CopiarAClipboard(RichTextControl& control) {
    const int nLargo = Llamar(control, DISPID_TextLength);
    if (nLargo <= 0) {
        QGuiApplication::clipboard()->clear();
        return FALSE;
    }
    Seleccionar(control, 0, nLargo);
    PonerI4(control, DISPID_ClipboardAction, 2);
    return TRUE;
}

void CLectorRadidarAnterior::ColapsarSeleccion(RichTextControl& control) {
    const int nFin = LeerI4(control, DISPID_SelStart) + LeerI4(control, DISPID_SelLength);
    Seleccionar(control, nFin, 0);
}

void CLectorRadidarAnterior::CopiarRadidarParrafos(CQNEditorView& vista) {
    const ter::HWND hTe = vista.GetTe();
    RichTextControl& c = *m_cuerpo;
    vista.EjecutarComandoTe(ter::ID_DOC_BEGIN);
    long nDesde = ter::GetTerCursorAbsPos(hTe);
    const int nParrafos = Llamar(c, DISPID_ParagraphCount);
    constexpr UINT kAlineaciones[] = {ter::kParaLeft, ter::kParaRight, ter::kParaCentre,
                                      ter::kParaJustify};
    for (int i = 0; i < nParrafos; ++i) {
        const long nMarca = ter::TerSearchText(hTe, QStringLiteral("^p"), QString(),
                                               ter::kSearchParagraphMark, nDesde, ter::kEndOfText);
        if (nMarca > 0) ter::SetTerCursorAbsPos(hTe, nMarca);
        PonerI4(c, DISPID_CurrentParagraph, i);
        const int nAlineacion = LeerI4(c, DISPID_Alignment);
        if (nAlineacion >= 0 && nAlineacion < 4)
            ter::SetTerParaFmt(hTe, kAlineaciones[nAlineacion], TRUE, TRUE);
        const int nIzquierda = LeerI4(c, DISPID_LeftIndent);
        const int nDerecha = std::max(0, LeerI4(c, DISPID_RightIndent));
        const int nPrimera = std::max(0, LeerI4(c, DISPID_FirstIndent));
        if (nIzquierda > 0) ter::SetTerParaIndent(hTe, nIzquierda, nDerecha, nPrimera);
        const int nInterlineado = LeerI4(c, DISPID_LineSpacing);
        ter::TerSetParaSpacing2(hTe, ter::kKeep, ter::kKeep,
                                nInterlineado < 0 ? ter::kKeepExact : nInterlineado,
                                ter::kSpacingSingle, FALSE);
        if (nMarca < 0) return;
        // The control's paragraph mark is one position.
        nDesde = nMarca + 1;
    }
}

void CLectorRadidarAnterior::SepararCondicional(const QString& strEtiqueta, QString& strPregunta,
                                                QStringList& opciones) {
    const qsizetype nDosPuntos = strEtiqueta.indexOf(u':');
    const qsizetype nArroba = nDosPuntos < 0 ? -1 : strEtiqueta.indexOf(u'@', nDosPuntos);
    if (nDosPuntos < 0) return;
    strPregunta =
        strEtiqueta.mid(nDosPuntos + 1, nArroba < 0 ? strEtiqueta.lastIndexOf(u'>') - nDosPuntos - 1
                                                    : nArroba - nDosPuntos - 1);
    if (nArroba < 0) return;
    const qsizetype nCierre = strEtiqueta.indexOf(u'>', nArroba);
    const QString strOpciones =
        strEtiqueta.mid(nArroba + 1, nCierre < 0 ? -1 : nCierre - nArroba - 1);
    opciones += strOpciones.split(u'@');
}

bool CLectorRadidarAnterior::BuscarVariable(const QString& strConexion, const QString& strUsuario,
                                            const QString& strClave, const QString& strNombre,
                                            int& nVariable) {
    nVariable = 0;
    Bitacora("ResolverVariableQNVar: SQL QNVar: %s", qPrintable(kSqlVariable));
    try {
        ado::Connection conexion = AbrirConexion(strConexion, strUsuario, strClave);
        ado::Command comando;
        comando.SetActiveConnection(conexion);
        comando.SetCommandText(kSqlVariable);
        comando.SetCommandType(ado::adCmdText);
        comando.GetParameters().Append(ado::Command::CreateParameter(
            QStringLiteral("var_nombre"), ado::adVarWChar, ado::adParamInput, 255, strNombre));
        ado::Recordset registros;
        registros.Open(comando, ado::adOpenKeyset, ado::adLockReadOnly);
        if (!registros.adoEOF()) nVariable = oleaut::toI4(registros.Fields(0).Value());
        registros.Close();
        conexion.Close();
        return true;
    } catch (const oleaut::AutomationError& e) {
        BitacoraSiempre("ResolverVariableQNVar: Error: %s. Source: %s",
                        qPrintable(ado::ErrorText(e)), qPrintable(e.source()));
        return false;
    }
}

void CLectorRadidarAnterior::ConvertirEtiquetas(CQNEditorView& vista) {
    CConexiones conexiones;
    if (CDocumentoVista* pDoc = vista.GetDocumento()) conexiones.SetConexion(pDoc->GetConexion());
    QString strConexion, strUsuario, strClave;
    conexiones.GetConexionVars(strConexion, strUsuario, strClave);
    if (strConexion.isEmpty()) return;

    RichTextControl& c = *m_cuerpo;
    m_opciones.clear();
    for (int nPos = Buscar(c, QStringLiteral("<"), 0), nSiguiente = 0; nPos >= 0;
         nPos = nSiguiente) {
        nSiguiente = Buscar(c, QStringLiteral("<"), nPos + 1);
        const int nYaMarcado = LeerI4(c, DISPID_SelField);  // the character after the "<"
        if (nYaMarcado != 0) {
            Seleccionar(c, nPos, 0);
            continue;
        }
        const int nCierre = Buscar(c, QStringLiteral(">"), nPos);
        // A "<" without a ">" before the next "<" opens no tag.
        if (nCierre < 0 || (nSiguiente >= 0 && nCierre > nSiguiente)) continue;
        Seleccionar(c, nPos + 1, nCierre - nPos - 1);
        const QString strEtiqueta = oleaut::toBstr(LeerPropiedad(c, DISPID_SelText)).trimmed();
        if (strEtiqueta.isEmpty()) continue;
        auto marcar = [&](int nNumero, COLORREF nColor) {
            Seleccionar(c, nPos, nCierre - nPos + 1);
            if (nNumero) PonerI4(c, DISPID_SelField, nNumero);
            PonerI4(c, DISPID_SelColor, std::int32_t(nColor));
        };
        if (strEtiqueta.startsWith(QLatin1String("CONDICIONAL:"))) {
            QString strPregunta;
            SepararCondicional(u'<' + strEtiqueta + u'>', strPregunta, m_opciones);
            marcar(kCampoInicioSeccion, kAzul);
        } else if (strEtiqueta == QLatin1String("FIN CONDICIONAL")) {
            m_opciones.clear();
            marcar(kCampoFinSeccion, kAzul);
        } else if (strEtiqueta.size() >= kLargoMaximoEtiqueta) {
            continue;
        } else if (m_opciones.contains(strEtiqueta)) {
            // Options past the 99th would take the end-of-section number: they stay text.
            const qsizetype k = m_opciones.lastIndexOf(strEtiqueta);
            if (k < kMaximoOpciones) marcar(kCampoPrimeraOpcion + int(k), kAzul);
        } else {
            int nVariable = 0;
            if (!BuscarVariable(strConexion, strUsuario, strClave, strEtiqueta, nVariable)) return;
            marcar(nVariable, nVariable ? kAzul : kNegro);
        }
        ColapsarSeleccion(c);
    }
}

BOOL CLectorRadidarAnterior::ConvertirCampos(CQNEditorView& vista) {
    const ter::HWND hTe = vista.GetTe();
    RichTextControl& c = *m_cuerpo;
    BOOL bConvertido = FALSE;
    int nSeccion = 0;
    long nBusqueda = 0;
    Seleccionar(c, 0, 0);
    for (;;) {
        if (!Llamar(c, DISPID_NextField, {std::int32_t(0), std::int32_t(1)}) &&
            !Llamar(c, DISPID_NextField, {std::int32_t(0), std::int32_t(0)}))
            break;
        bConvertido = TRUE;
        const int nNumero = LeerI4(c, DISPID_SelField);
        QString strTexto = oleaut::toBstr(LeerPropiedad(c, DISPID_SelText));
        while (!strTexto.isEmpty() && strTexto.front().unicode() <= 32) strTexto.remove(0, 1);
        PonerI4(c, DISPID_SelField, 0);
        Poner(c, DISPID_SelText, QStringLiteral(" "));
        const bool bMarca = nNumero >= kCampoInicioSeccion && nNumero <= kCampoFinSeccion;
        if (nNumero == kCampoInicioSeccion) ++nSeccion;
        const QString strNombre = NombreCampo(nNumero, nSeccion);
        if (strTexto.isEmpty()) continue;

        long nEncontrado = -1;
        for (;;) {
            nEncontrado = ter::TerFindText(hTe, strTexto, ter::kSearchMatchCase, nBusqueda);
            if (nEncontrado < 0 ||
                ter::GetTerFieldText(hTe, nEncontrado, ter::FIELD_NAME, nullptr, 0) <= 0)
                break;
            nBusqueda = nEncontrado + 1;  // that text is a template field already
        }
        if (nEncontrado < 0) {
            nBusqueda = -1;
            continue;
        }
        SeleccionarTe(hTe, nEncontrado, nEncontrado + strTexto.size());
        CEstadoTexto estado(hTe);
        estado.GuardarRadidar();
        ter::TerDeleteSelection(hTe, FALSE);
        nBusqueda = nEncontrado + 1;
        const qsizetype nArroba = strTexto.indexOf(u'@');
        if (nNumero == kCampoInicioSeccion && nArroba >= 0)
            strTexto = strTexto.left(nArroba) + u'>';
        estado.RestaurarRadidar();
        ter::SetTerTextColor(hTe, kNegro, FALSE);
        if (bMarca) strTexto = campos::TextoMarcaImportada(nSeccion, strTexto);
        ter::TerInsertField(hTe, strNombre, strTexto, FALSE);
    }
    return bConvertido;
}
