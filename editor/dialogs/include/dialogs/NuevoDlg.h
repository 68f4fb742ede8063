#pragma once
// "Nuevo": a blank document of one of the editor's document types, or a new document from a
// template of the templates folder, walked one group (sub-folder) at a time.

#include "framework/dialog.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

// The header of a native or RTF file: TRUE only for a readable file marked as a template; an
// empty title becomes the file name without its extension.
BOOL LeerEncabezadoNativo(const QString& ruta, BOOL& bPlantilla, QString& titulo,
                          QString& descripcion);
BOOL LeerEncabezadoRTF(const QString& ruta, BOOL& bPlantilla, QString& titulo,
                       QString& descripcion);

class CNuevoDlg : public framework::CDialog {
public:
    // `tipos`: the names for new files of the application's document templates, in order.
    explicit CNuevoDlg(QStringList tipos = TiposDocumento(), QWidget* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    void ListarCarpeta(const QString& carpeta);
    void OnSeleccion();
    void OnPlantilla();
    void OnElegirCarpeta(int indice);

    static QStringList TiposDocumento();

    // Results, read after OK.
    int m_nTipo = 1;
    QString m_strRuta;
    QString m_strTexto;
    BOOL m_bPlantilla = FALSE;

    QComboBox* m_wndCarpetas;
    QListWidget* m_wndLista;
    QLabel* m_wndDescripcion;
    QRadioButton* m_btnDocumento;
    QRadioButton* m_btnPlantilla;

private:
    QListWidgetItem* Agregar(const QString& texto, int tipo, const QString& ruta,
                             const QString& descripcion);
    QStringList m_tipos;
};
