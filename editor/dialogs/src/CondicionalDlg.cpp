#include "dialogs/CondicionalDlg.h"

#include "dialogs/dialogo_posicionado.h"
#include "framework/interaction.h"
#include "framework/resources.h"

#include "controles_dialogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using dialogos::RectDialogo;
using namespace framework;

namespace {

constexpr UINT kSinTextoOpcion = 218;
constexpr UINT kOpcionLarga = 219;

// The control, named by its id so that tests find it, at its place.
template <class T>
T* Control(T* control, const char* id, QRect lugar) {
    control->setObjectName(QString::fromLatin1(id));
    control->setGeometry(lugar);
    return control;
}

QPushButton* Boton(QWidget* padre, const char* texto, QRect lugar) {
    auto* boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setAutoDefault(false);
    boton->setGeometry(lugar);
    return boton;
}

void Etiqueta(QWidget* padre, const char* texto, QRect lugar, QWidget* control) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
    etiqueta->setGeometry(lugar);
    etiqueta->setBuddy(control);
}

}  // namespace

CCondicionalDlg::CCondicionalDlg(QWidget* parent)
    : CDialog(parent),
      m_edOpcion(Control(new QLineEdit(this), "1016", RectDialogo(7, 81, 272, 14))),
      m_edPregunta(Control(new QPlainTextEdit(this), "1012", RectDialogo(7, 18, 272, 46))),
      m_lstOpcionesDlg(Control(new QListWidget(this), "1013", RectDialogo(7, 106, 218, 65))) {
    setWindowTitle(QString::fromUtf8("Sección Condicional"));
    setFixedSize(RectDialogo(0, 0, 286, 197).size());
    Etiqueta(this, "Pregunta de la sección:", RectDialogo(7, 7, 272, 8), m_edPregunta);
    Etiqueta(this, "Opciones de la condición:", RectDialogo(7, 70, 272, 8), m_edOpcion);
    m_edPregunta->setTabChangesFocus(true);
    m_lstOpcionesDlg->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* agregar = Boton(this, "&Agregar", RectDialogo(229, 107, 50, 14));
    auto* borrar = Boton(this, "&Borrar", RectDialogo(229, 126, 50, 14));
    auto* aceptar = Boton(this, "Aceptar", RectDialogo(84, 174, 50, 14));
    auto* cancelar = Boton(this, "Cancelar", RectDialogo(150, 174, 50, 14));
    agregar->setObjectName(QStringLiteral("1014"));
    borrar->setObjectName(QStringLiteral("1015"));
    aceptar->setDefault(true);
    connect(agregar, &QPushButton::clicked, this, [this] { OnAgregar(); });
    connect(borrar, &QPushButton::clicked, this, [this] { OnBorrar(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { OnCancel(); });
    // The question comes first, as the dialog reads from the top; then its options.
    OrdenTabulacion(
        {m_edPregunta, m_edOpcion, m_lstOpcionesDlg, agregar, borrar, aceptar, cancelar});
    EnfocarAlAbrir(m_edPregunta);
}

void CCondicionalDlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        m_strPregunta = m_edPregunta->toPlainText();
    } else {
        m_edPregunta->setPlainText(m_strPregunta);
    }
    DDV_MaxChars(pDX, m_edPregunta, m_strPregunta, kMaxPregunta);
    DDX_Text(pDX, m_edOpcion, m_strOpcion);
    DDV_MaxChars(pDX, m_edOpcion, m_strOpcion, kMaxOpcion);
}

void CCondicionalDlg::OnAgregar() {
    const QString strOpcion = m_edOpcion->text().trimmed();
    if (strOpcion.isEmpty()) {
        m_edOpcion->setFocus();
        AfxMessageBox(LoadString(kSinTextoOpcion), MB_ICONINFORMATION);
        return;
    }
    if (strOpcion.size() > kMaxOpcion) {
        m_edOpcion->setFocus();
        AfxMessageBox(LoadString(kOpcionLarga)
                          .replace(QLatin1String("%d"), QString::number(strOpcion.size())),
                      MB_ICONINFORMATION);
        return;
    }
    AgregarOrdenado(m_lstOpcionesDlg, strOpcion);
    m_edOpcion->clear();
    m_edOpcion->setFocus();
}

void CCondicionalDlg::OnBorrar() {
    QListWidgetItem* pItem = m_lstOpcionesDlg->currentItem();
    if (!pItem || !pItem->isSelected()) return;
    m_edOpcion->setText(pItem->text());
    delete pItem;
    m_edOpcion->setFocus();
}

void CCondicionalDlg::OnOK() {
    const int nOpciones = m_lstOpcionesDlg->count();
    if (!UpdateData(TRUE)) return;
    m_strPregunta = m_strPregunta.trimmed();
    if (m_strPregunta.isEmpty()) {
        m_edPregunta->setFocus();
        AfxMessageBox(QStringLiteral("Debe introducir un texto para la pregunta asociada a la "
                                     "sección condicional"),
                      MB_ICONINFORMATION);
        return;
    }
    m_edPregunta->setPlainText(m_strPregunta);
    if (nOpciones < 2) {
        m_edOpcion->setFocus();
        AfxMessageBox(QStringLiteral("Debe de incluir al menos dos opciones"), MB_ICONINFORMATION);
        return;
    }
    m_lstOpciones.clear();
    for (int i = 0; i < nOpciones; ++i) {
        const QString strOpcion = m_lstOpcionesDlg->item(i)->text().trimmed();
        if (!strOpcion.isEmpty()) m_lstOpciones.append(strOpcion);
    }
    done(IDOK);
}
