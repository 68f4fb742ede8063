#include "app/QNEditorCommandLineInfo.h"

void CQNEditorCommandLineInfo::ParseParam(const QString& param, BOOL bFlag, BOOL bLast) {
    if (bFlag) {
        const QString p = param.toLower();
        if (p == QStringLiteral("conbitacora") || p == QStringLiteral("conbitácora")) {
            m_nBitacora = 0;
            ParseLast(bLast);
            return;
        }
        if (p == QStringLiteral("sinbitacora") || p == QStringLiteral("sinbitácora")) {
            m_nBitacora = 1;
            ParseLast(bLast);
            return;
        }
    }
    framework::CCommandLineInfo::ParseParam(param, bFlag, bLast);
}
