#include "dialogs/CalculadoraDlg.h"

#include "framework/interaction.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace framework;

namespace {

constexpr int kMaxEntrada = 12;
constexpr int kDecimales = 7;
const QString kErrorDivision = QStringLiteral("No puede dividir por cero");

struct BotonCalculadora {
    int nId;
    const char* texto;
    int fila, columna;
};
constexpr BotonCalculadora kBotones[] = {
    {IDC_CALC_RETROCESO, "Retroceso", 1, 0},
    {IDC_CALC_CE, "CE", 1, 1},
    {IDC_CALC_C, "C", 1, 2},
    {IDC_CALC_0 + 7, "7", 2, 0},
    {IDC_CALC_0 + 8, "8", 2, 1},
    {IDC_CALC_0 + 9, "9", 2, 2},
    {IDC_CALC_ENTRE, "/", 2, 3},
    {IDC_CALC_0 + 4, "4", 3, 0},
    {IDC_CALC_0 + 5, "5", 3, 1},
    {IDC_CALC_0 + 6, "6", 3, 2},
    {IDC_CALC_POR, "*", 3, 3},
    {IDC_CALC_0 + 1, "1", 4, 0},
    {IDC_CALC_0 + 2, "2", 4, 1},
    {IDC_CALC_0 + 3, "3", 4, 2},
    {IDC_CALC_MENOS, "-", 4, 3},
    {IDC_CALC_0, "0", 5, 0},
    {IDC_CALC_SIGNO, "+/-", 5, 1},
    {IDC_CALC_PUNTO, ".", 5, 2},
    {IDC_CALC_MAS, "+", 5, 3},
    {IDC_CALC_IGUAL, "=", 6, 3},
    {IDOK, "Copiar", 6, 0},
    {IDCANCEL, "Cerrar", 6, 1},
};

// Typed characters and the commands they stand for. The decimal key of a Spanish keypad types
// a comma: it is the point too.
struct Tecla {
    char caracter;
    int nId;
};
constexpr Tecla kTeclas[] = {
    {'.', IDC_CALC_PUNTO}, {',', IDC_CALC_PUNTO}, {'+', IDC_CALC_MAS},   {'-', IDC_CALC_MENOS},
    {'*', IDC_CALC_POR},   {'/', IDC_CALC_ENTRE}, {'=', IDC_CALC_IGUAL},
};

}  // namespace

CCalculadoraDlg::CCalculadoraDlg(QWidget* parent)
    : CDialog(parent), m_wndPantalla(new QLabel(QStringLiteral("0."), this)) {
    setWindowTitle(QStringLiteral("Calculadora"));
    m_wndPantalla->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_wndPantalla->setFrameShape(QFrame::Panel);
    m_wndPantalla->setFrameShadow(QFrame::Sunken);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_wndPantalla, 0, 0, 1, 4);
    for (const BotonCalculadora& b : kBotones) {
        auto* boton = new QPushButton(QString::fromUtf8(b.texto), this);
        boton->setAutoDefault(false);
        rejilla->addWidget(boton, b.fila, b.columna);
        m_botones.insert(b.nId, boton);
        const int nId = b.nId;
        connect(boton, &QPushButton::clicked, this, [this, nId] { OnComando(nId); });
    }
}

BOOL CCalculadoraDlg::OnInitDialog() {
    Borrar();
    return TRUE;
}

void CCalculadoraDlg::keyPressEvent(QKeyEvent* event) {
    int nId = 0;
    const QString texto = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        nId = IDC_CALC_IGUAL;
    else if (event->key() == Qt::Key_Backspace)
        nId = IDC_CALC_RETROCESO;
    else if (texto.size() == 1 && texto.at(0).isDigit() && texto.at(0).unicode() < 0x80)
        nId = IDC_CALC_0 + texto.at(0).digitValue();
    else if (texto.size() == 1) {
        for (const Tecla& t : kTeclas)
            if (texto.at(0) == QLatin1Char(t.caracter)) nId = t.nId;
    }
    if (nId)
        OnComando(nId);
    else
        CDialog::keyPressEvent(event);
}

void CCalculadoraDlg::OnComando(int nId) {
    if (QPushButton* boton = Boton(nId)) boton->setFocus();
    if (nId >= IDC_CALC_0 && nId <= IDC_CALC_0 + 9) return Digito(nId - IDC_CALC_0);
    switch (nId) {
        case IDC_CALC_PUNTO:
            return Punto();
        case IDC_CALC_SIGNO:
            return CambiarSigno();
        case IDC_CALC_MAS:
            return Operador(u'+');
        case IDC_CALC_MENOS:
            return Operador(u'-');
        case IDC_CALC_POR:
            return Operador(u'*');
        case IDC_CALC_ENTRE:
            return Operador(u'/');
        case IDC_CALC_IGUAL:
            return Operador(u'=');
        case IDC_CALC_RETROCESO:
            return Retroceso();
        case IDC_CALC_CE:
            return BorrarEntrada();
        case IDC_CALC_C:
            return Borrar();
        case IDOK:
            return OnOK();
        case IDCANCEL:
            return OnCancel();
        default:
            return;
    }
}

void CCalculadoraDlg::Mostrar() {
    m_wndPantalla->setText(m_strEntrada.contains(u'.') ? m_strEntrada
                                                       : m_strEntrada + QLatin1Char('.'));
}

void CCalculadoraDlg::Borrar() {
    m_strEntrada = QStringLiteral("0");
    m_dAcumulador = 0;
    m_cOperador = u' ';
    m_bNuevaEntrada = TRUE;
    m_bError = FALSE;
    Mostrar();
}

void CCalculadoraDlg::Digito(int nDigito) {
    if (m_bError) return;
    if (m_strEntrada.size() >= kMaxEntrada && !m_bNuevaEntrada) return;
    const QChar digito(u'0' + nDigito);
    if ((m_strEntrada.toDouble() == 0 && !m_strEntrada.contains(u'.')) || m_bNuevaEntrada) {
        m_strEntrada = digito;
        m_bNuevaEntrada = FALSE;
    } else {
        m_strEntrada += digito;
    }
    Mostrar();
}

void CCalculadoraDlg::Punto() {
    if (m_bError) return;
    if (m_bNuevaEntrada) {
        m_strEntrada = QStringLiteral("0");
        m_bNuevaEntrada = FALSE;
    }
    if (!m_strEntrada.contains(u'.')) m_strEntrada += u'.';
    Mostrar();
}

void CCalculadoraDlg::Retroceso() {
    if (m_bError || m_bNuevaEntrada) return;
    if (m_strEntrada.size() <= 1)
        m_strEntrada = QStringLiteral("0");
    else
        m_strEntrada.chop(1);
    Mostrar();
}

void CCalculadoraDlg::CambiarSigno() {
    if (m_bError) return;
    if (m_strEntrada.startsWith(u'-'))
        m_strEntrada.remove(0, 1);
    else
        m_strEntrada.prepend(u'-');
    Mostrar();
}

void CCalculadoraDlg::Operador(QChar cOperador) {
    if (m_bError) return;
    Aplicar();
    m_cOperador = cOperador == u'=' ? QChar(u' ') : cOperador;
}

void CCalculadoraDlg::Aplicar() {
    const double dValor = m_strEntrada.trimmed().toDouble();
    if (m_bNuevaEntrada) {
        m_dAcumulador = dValor;
        return;
    }
    if (m_cOperador == u'/' && dValor == 0) {
        m_strEntrada = kErrorDivision;
        m_bError = TRUE;
        Mostrar();
        return;
    }
    if (m_cOperador == u'*')
        m_dAcumulador *= dValor;
    else if (m_cOperador == u'+')
        m_dAcumulador += dValor;
    else if (m_cOperador == u'-')
        m_dAcumulador -= dValor;
    else if (m_cOperador == u'/')
        m_dAcumulador /= dValor;
    else
        m_dAcumulador = dValor;
    m_strEntrada = Formatear(m_dAcumulador);
    m_bNuevaEntrada = TRUE;
    Mostrar();
}

void CCalculadoraDlg::BorrarEntrada() {
    m_strEntrada = Formatear(m_dAcumulador);
    m_cOperador = u' ';
    m_bNuevaEntrada = TRUE;
    m_bError = FALSE;
    Mostrar();
}

QString CCalculadoraDlg::Formatear(double dValor) {
    QString digitos = QString::asprintf("%.*f", kDecimales, dValor < 0 ? -dValor : dValor);
    const qsizetype nPunto = digitos.indexOf(u'.');
    QString entero = digitos.left(nPunto);
    QString fraccion = digitos.mid(nPunto + 1);
    if (entero.isEmpty()) entero = QStringLiteral("0");
    while (fraccion.endsWith(u'0')) fraccion.chop(1);
    QString texto = entero;
    if (!fraccion.isEmpty()) texto += u'.' + fraccion;
    // A value that rounds to nothing at 7 decimals is shown as 0, without a sign.
    if (dValor < 0 && texto != QStringLiteral("0")) texto.prepend(u'-');
    if (texto.size() > kMaxEntrada) texto = QString::asprintf("%#15g", dValor);
    return texto;
}
