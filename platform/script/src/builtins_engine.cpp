// The engine's own functions: its name and version, RGB, running texts (Eval, Execute,
// ExecuteGlobal), GetRef, and MsgBox and InputBox through the program's interaction service.

#include "builtins_util.h"
#include "module_object.h"
#include "parser.h"

#include "framework/interaction.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace script {

using namespace oleaut;

namespace {

Variant ScriptEngine(Interpreter&, Args&) {
    return Variant(QStringLiteral("VBScript"));
}
Variant ScriptEngineMajorVersion(Interpreter&, Args&) {
    return Variant(std::int32_t(5));
}
Variant ScriptEngineMinorVersion(Interpreter&, Args&) {
    return Variant(std::int32_t(8));
}
Variant ScriptEngineBuildVersion(Interpreter&, Args&) {
    return Variant(std::int32_t(16384));
}

// Each part is a colour intensity; values above 255 count as 255.
Variant RGB(Interpreter& in, Args& a) {
    std::int32_t colour = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int32_t part = toLong(arg(in, a, i));
        if (part < 0) throw ScriptError(kErrInvalidCall);
        colour |= std::min(part, 255) << (8 * i);
    }
    return Variant(colour);
}

Variant Eval(Interpreter& in, Args& a) {
    return in.evalText(toText(arg(in, a, 0)));
}
Variant Execute(Interpreter& in, Args& a) {
    in.executeText(toText(arg(in, a, 0)), false);
    return Variant();
}
Variant ExecuteGlobal(Interpreter& in, Args& a) {
    in.executeText(toText(arg(in, a, 0)), true);
    return Variant();
}

Variant GetRef(Interpreter& in, Args& a) {
    const QString key = toText(arg(in, a, 0)).trimmed().toUpper();
    if (!in.hasProcedure(key)) throw ScriptError(kErrInvalidCall);
    return Variant(DispatchPtr(std::make_shared<ProcedureRef>(in, key)));
}

QString titleArg(Interpreter& in, const Args& a, std::size_t i) {
    return given(a, i) ? toText(arg(in, a, i)) : framework::InteractionService::applicationTitle();
}

Variant MsgBox(Interpreter& in, Args& a) {
    framework::MessageBoxRequest request;
    request.text = toText(arg(in, a, 0));
    request.type = static_cast<unsigned>(intArg(in, a, 1, 0)) &
                   (framework::MB_TYPEMASK | framework::MB_ICONMASK | framework::MB_DEFMASK);
    request.caption = titleArg(in, a, 2);
    return Variant(static_cast<std::int16_t>(
        in.hostTime([&] { return framework::InteractionService::messageBox(request); })));
}

// The input box: the prompt, a line to type in, Aceptar and Cancelar. Cancelling gives "".
Variant InputBox(Interpreter& in, Args& a) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(titleArg(in, a, 1));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(toText(arg(in, a, 0)), &dialog));
    auto* line = new QLineEdit(given(a, 2) ? toText(arg(in, a, 2)) : QString(), &dialog);
    layout->addWidget(line);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    const int code = in.hostTime([&] { return framework::InteractionService::runModal(dialog); });
    return Variant(code == QDialog::Accepted || code == framework::IDOK ? line->text() : QString());
}

}  // namespace

void addEngineBuiltins(BuiltinTable& t) {
    const std::pair<const char*, Builtin> entries[] = {
        {"SCRIPTENGINE", {ScriptEngine, 0, 0}},
        {"SCRIPTENGINEMAJORVERSION", {ScriptEngineMajorVersion, 0, 0}},
        {"SCRIPTENGINEMINORVERSION", {ScriptEngineMinorVersion, 0, 0}},
        {"SCRIPTENGINEBUILDVERSION", {ScriptEngineBuildVersion, 0, 0}},
        {"RGB", {RGB, 3, 3}},
        {"EVAL", {Eval, 1, 1}},
        {"EXECUTE", {Execute, 1, 1}},
        {"EXECUTEGLOBAL", {ExecuteGlobal, 1, 1}},
        {"GETREF", {GetRef, 1, 1}},
        {"MSGBOX", {MsgBox, 1, 5}},
        {"INPUTBOX", {InputBox, 1, 7}},
    };
    for (const auto& [name, b] : entries) t.insert(QString::fromLatin1(name), b);
}

}  // namespace script
