#pragma once
// The document as automation object "QNEditor.Documento": the forty members of the editor's
// dispatch table, bound to the document that the object stands for. The object outlives its
// document when the user or CerrarDocumento closes it first; its members then fail with an
// automation error instead of reaching a document that is gone.

#include "automation/editor.h"
#include "com/dispatch_table.h"

#include <cstdint>
#include <memory>
#include <optional>

class CQNEditorDoc;
class CQNEditorView;

class CDocumentoAutomatizacion : public com::Dispatch<CDocumentoAutomatizacion> {
public:
    explicit CDocumentoAutomatizacion(CQNEditorDoc* pDoc) : m_pDoc(pDoc) {}
    static const com::DispatchTable<CDocumentoAutomatizacion>& dispatchTable();
    QString GetTypeName() override { return QStringLiteral("IDocumento"); }

    // The document, null once it closed.
    CQNEditorDoc* Documento() const { return m_pDoc; }
    void Desligar() { m_pDoc = nullptr; }

    // ---- Properties.
    QString GetConexion();
    void SetConexion(QString strConexion);
    std::int32_t GetTipoEdicion();
    void SetTipoEdicion(std::int32_t nTipo);
    std::int32_t GetAlineamiento();
    void SetAlineamiento(std::int32_t nAlineamiento);
    std::int32_t GetTamFont();
    void SetTamFont(std::int32_t nTamano);
    QString GetFont();
    void SetFont(QString strFont);
    std::int16_t GetItalico();
    void SetItalico(std::int16_t nValor);
    std::int16_t GetNegrita();
    void SetNegrita(std::int16_t nValor);
    std::int16_t GetSubrayado();
    void SetSubrayado(std::int16_t nValor);
    std::int16_t GetInterlineado();
    void SetInterlineado(std::int16_t nValor);

    // ---- Document members.
    void ActivarNotificacion(oleaut::DispatchPtr pNotif);
    std::int16_t RevisarMachote(QString strRuta, QString strTitulo, std::int16_t nSoloLectura);
    std::int16_t ImprimirMachote(QString strRuta);
    std::int16_t ElaborarMachote(QString strRuta, QString strTitulo);
    std::int16_t PonerValorVariable(QString strNombre, QString strValor);
    void LimpiarVariables();
    QString ObtenerValorVariable(QString strNombre);
    std::int16_t MostrarEditor();
    std::int16_t ElaborarDocumento(QString strPlantilla, QString strDocumento, QString strTitulo,
                                   std::int16_t nEditar, std::int16_t nPrimeraPagina);
    std::int16_t RevisarDocumento(QString strRuta, QString strTitulo, std::int16_t nSoloLectura,
                                  std::int32_t nPrimeraPagina);
    std::int16_t ImprimirDocumento(QString strRuta, std::int32_t nPrimeraPagina);
    QString Variable(QString strNombre);
    void GuardarComo(QString strRuta);
    void Imprimir();
    void NuevoDocument();
    void GuardarComoHtml(QString strRuta);
    void GuardarComoPDF(QString strRuta);
    void CerrarDocumento();
    std::int16_t InsertarFirmaDigital(std::int16_t nMostrarLista);
    std::int16_t RemoverFirmaDigital(std::int16_t nPreguntar);
    std::int16_t Reparar();

    // ---- Editing members.
    void IrAInicioDoc();
    void IrAFinDoc();
    void IrAInicioLin();
    void IrAFinLin();
    std::int16_t IrACelda(std::int16_t nFila, std::int16_t nColumna);
    void InsertarTexto(QString strTexto);
    std::int32_t InsertarImagen(QString strArchivo);
    std::int16_t InsertarTabla(std::int16_t nFilas, std::int16_t nColumnas);
    std::int16_t Buscar(QString strTexto, std::int16_t nAdelante, std::int16_t nMayusculas,
                        std::int16_t nPalabra);

private:
    // The document and its view; an automation error when the document is gone.
    CQNEditorDoc& Doc() const;
    CQNEditorView& Vista() const;
    // The plain opening of the review members: the file read, no question but the password of
    // a protected document, no lock.
    bool AbrirSinBloqueo(const QString& strRuta);
    // The review members: the plain opening, the view set up, the flags; false when the file
    // could not be opened.
    bool Revisar(const QString& strRuta, const QString& strTitulo, std::int16_t nSoloLectura,
                 std::optional<int> nPrimeraPagina);
    // The view's initial set-up again, keeping the text.
    void PrepararVista();
    void PonerPrimeraPagina(int nPrimeraPagina);

    CQNEditorDoc* m_pDoc;
};

// The document's side: the object it is seen as, kept weakly, and let go of when the document
// is destroyed.
class CEnlaceAutomatizacion {
public:
    CEnlaceAutomatizacion() = default;
    CEnlaceAutomatizacion(const CEnlaceAutomatizacion&) = delete;
    CEnlaceAutomatizacion& operator=(const CEnlaceAutomatizacion&) = delete;
    ~CEnlaceAutomatizacion() {
        if (auto objeto = m_wpObjeto.lock()) objeto->Desligar();
    }
    std::weak_ptr<CDocumentoAutomatizacion> m_wpObjeto;
};
