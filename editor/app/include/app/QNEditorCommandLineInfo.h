#pragma once
// The editor's command line: the framework's switches plus the two log switches.

#include "framework/commandline.h"

class CQNEditorCommandLineInfo : public framework::CCommandLineInfo {
public:
    // "conbitacora"/"conbitácora" switch the log on, "sinbitacora"/"sinbitácora" off, in any
    // letter case; every other parameter goes to the framework's parser.
    void ParseParam(const QString& param, BOOL bFlag, BOOL bLast) override;

    // -1 not given, 0 switch on, 1 switch off.
    int m_nBitacora = -1;
};
