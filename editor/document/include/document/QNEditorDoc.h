#pragma once
// The editor's document: its metadata, its file formats (native ".dqn", RTF, DOCX, foreign files
// through a converter), its life cycle (the file lock from opening to closing, working copies,
// read-only files, the password check, the ".bkqn" backup, the periodic copy) and the commands
// of the document (mail, protection, properties, status panes).

#include "document/automatizacion.h"
#include "document/documento_firmado.h"
#include "framework/archive.h"
#include "oleaut/variant.h"
#include "shell/archivos.h"
#include "view/documento_vista.h"

#include <QString>

class QSaveFile;

#include <cstdint>

class CQNEditorView;

// The native file's header.
inline constexpr WORD kVersionDocumento = 0x2001;
inline constexpr WORD kVersionMinima = 0x2000;  // below: the legacy format
extern const QByteArray kFirmaDocumento;        // "QNEditor" and 0x1A

// What ArchivoEnUso finds.
enum : int { kArchivoLibre = 0, kArchivoEnUso = 1, kArchivoAccesoDenegado = 2 };

// Commands of the document.
enum : UINT {
    ID_FILE_SEND_MAIL = 57612,
    ID_ENVIAR_RTF = 32828,
    ID_PROTEGER = 32821,
    ID_PROPIEDADES = 32825,
};

class CQNEditorDoc : public CDocumentoFirmado {
public:
    CQNEditorDoc();
    ~CQNEditorDoc() override;
    CQNEditorDoc(const CQNEditorDoc&) = delete;
    CQNEditorDoc& operator=(const CQNEditorDoc&) = delete;

    // ---- Framework operations.
    void Serialize(framework::CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const QString& strRuta) override;
    BOOL OnSaveDocument(const QString& strRuta) override;
    void OnCloseDocument() override;
    BOOL DoSave(const QString& strRuta, BOOL bReemplazar = TRUE) override;

    // ---- The document as the view sees it.
    void AutoGuardar() override;
    QString GetFirma() const override { return m_strFirma; }
    int GetEstadoFirma() const override { return m_nEstadoFirma; }
    void SetEstadoFirma(int nEstado) override { m_nEstadoFirma = nEstado; }
    BOOL EsSoloLectura() const override { return m_bSoloLectura; }
    void SetSoloLectura(BOOL bSoloLectura) override;
    BOOL EsPlantilla() const override { return m_bPlantilla; }
    void SetPlantilla(BOOL bPlantilla) override { m_bPlantilla = bPlantilla; }
    QString GetTitulo() const override { return m_strTitulo; }
    int DetectarTamanoPapel(int nAncho, int nAlto) const override;
    QString GetConexion() const override { return m_strConexion; }
    oleaut::DispatchPtr GetObjetoAutomatizacion() override;

    // ---- The document's own operations.
    CQNEditorView* GetVista() const;
    // The folder of a path, without its final separator.
    void SetDirectorio(const QString& strRuta);
    // Author = the user's name, created = now.
    void InicializarPropiedades();
    // kArchivoLibre (also for a missing file), kArchivoEnUso or kArchivoAccesoDenegado.
    virtual int ArchivoEnUso(const QString& strRuta);
    BOOL BloquearArchivo(const QString& strRuta);
    void DesbloquearArchivo();
    // Opens the template file at `strRuta` and makes it a new untitled document, resolved by
    // the template engine; FALSE when the file cannot be opened.
    BOOL ResolverPlantilla(const QString& strRuta);
    // The metadata into the control's document information and back.
    BOOL GuardarInfoRTF();
    void LeerInfoRTF();

    // ---- Automation.
    // The object made for a client's creation: when the client lets its last reference go,
    // the document closes.
    oleaut::DispatchPtr CrearObjetoCliente();
    // The client's notifications, called only while a notification object is held.
    void NotificarEventoAlGuardar(const QString& strRuta);
    void NotificarEventoAlCerrar();

    // ---- Members.
    oleaut::DispatchPtr m_ptrNotif;  // the automation client's notification object
    std::uint32_t m_tCreado = 0;
    QString m_strFirma;
    QString m_strClave;  // scrambled
    QString m_strTitulo;
    QString m_strAutor;
    QString m_strOrganizacion;
    QString m_strComentarios;
    BOOL m_bPlantilla = FALSE;
    BOOL m_bCerrando = FALSE;
    BOOL m_bSoloLectura = FALSE;
    QString m_strDirectorio;
    BOOL m_bBloqueable = TRUE;
    BOOL m_bBloqueado = FALSE;
    shell::FileLock m_archivoBloqueo;
    BOOL m_bCopiaTrabajo = FALSE;
    int m_nEstadoFirma = kFirmaNinguna;
    int m_nMinutosAutoGuardar = 0;
    BOOL m_bGuardando = FALSE;
    BOOL m_bAutoGuardando = FALSE;
    BOOL m_bReciclar = FALSE;
    BOOL m_bRespaldoRTF = FALSE;
    QString m_strConexion;
    BOOL m_bRevision = FALSE;

protected:
    void ReportSaveLoadException(const QString& strRuta, bool bGuardando, UINT nMensaje) override;

    // Where the text converters plug in: converts a foreign file into an RTF file. None is
    // installed yet, so every foreign file is refused.
    virtual BOOL ConvertirFormatoExterno(const QString& strOrigen, const QString& strDestinoRTF);
    // Where the legacy reader plugs in: reads the rest of a file of a version below 0x2000 into
    // the document. It is not built yet, so such a file stays an empty document.
    // On success it gives the two strings of its header: the signature and the password (in
    // the scrambled form).
    virtual BOOL LeerFormatoAnterior(framework::CArchive& ar, WORD nVersion, QString& strFirma,
                                     QString& strClave);
    // The automation client's save and close notifications, which come with the automation
    // object: every save whose target is not a ".bkqn" calls the first, which notifies only
    // while a notification object is held.
    virtual void AlGuardarDocumento(const QString& strRuta);
    virtual void AlCerrarDocumento();
    // Posts a command to the main window (Save As after a working copy or a refused extension).
    virtual void PublicarComando(UINT nID);

private:
    friend class CDocumentoAutomatizacion;
    CEnlaceAutomatizacion m_enlaceAutomatizacion;

    enum class Formato { Nativo, RTF, DOCX, Externo };
    Formato ElegirFormato(const QString& strArchivo) const;
    void SerializarNativo(framework::CArchive& ar);
    void LeerNativo(framework::CArchive& ar);
    void SerializarControl(framework::CArchive& ar, int nFormato);
    void LeerExterno(const QString& strArchivo);
    void EditarEncabezadoPie();

    BOOL PedirContrasena();
    BOOL EscribirArchivo(const QString& strRuta);
    // The whole document through Serialize; false, with the writing cancelled, on an error.
    bool SerializarEn(QSaveFile& archivo);
    QString RutaAutoGuardado() const;

    void MapearComandos();
    void MapearComandosPlantilla();
    void OnEnviarCorreo(BOOL bComoRTF);
    void OnProteger();
    void OnPropiedades();

    framework::CArchiveException::Cause m_nCausaCarga = framework::CArchiveException::none;
    QString m_strRutaBloqueada;
};
