#pragma once
// "Calculadora": a four-function desk calculator. "Copiar" closes it with OK and the caller
// inserts m_strEntrada, the number shown without the point that the display adds.

#include "framework/dialog.h"

#include <QHash>

class QLabel;
class QPushButton;

// Button identifiers, which are also the commands.
inline constexpr int IDC_CALC_0 = 1043;  // digits 0 to 9: 1043 to 1052
inline constexpr int IDC_CALC_SIGNO = 1053;
inline constexpr int IDC_CALC_PUNTO = 1054;
inline constexpr int IDC_CALC_MAS = 1055;
inline constexpr int IDC_CALC_MENOS = 1056;
inline constexpr int IDC_CALC_POR = 1057;
inline constexpr int IDC_CALC_ENTRE = 1058;
inline constexpr int IDC_CALC_IGUAL = 1059;
inline constexpr int IDC_CALC_RETROCESO = 550;
inline constexpr int IDC_CALC_CE = 552;
inline constexpr int IDC_CALC_C = 553;

class CCalculadoraDlg : public framework::CDialog {
public:
    explicit CCalculadoraDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;

    // A button's command, as pressing it does.
    void OnComando(int nId);
    QPushButton* Boton(int nId) const { return m_botones.value(nId); }

    QLabel* m_wndPantalla;
    QString m_strEntrada;
    double m_dAcumulador = 0;
    QChar m_cOperador = u' ';
    BOOL m_bNuevaEntrada = TRUE;
    BOOL m_bError = FALSE;

    // The number as the entry shows it: up to 7 decimals without trailing zeros; too long for
    // the entry, in "%#15g" form.
    static QString Formatear(double dValor);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Mostrar();
    void Borrar();
    void Digito(int nDigito);
    void Punto();
    void Retroceso();
    void CambiarSigno();
    void Operador(QChar cOperador);
    void Aplicar();
    void BorrarEntrada();

    QHash<int, QPushButton*> m_botones;
};
