#include "framework/resources.h"

#include <QStringList>

#include <map>

namespace framework {
namespace {

// The framework's own texts.
const StringResource kFrameworkStrings[] = {
    {61440, "No se pudo abrir el documento."},
    {61441, "No se pudo guardar el documento."},
    {61442, "¿Desea guardar los cambios en %1?"},
    {61443, "No se pudo crear el documento vacío."},
    {61444, "El archivo es demasiado grande para abrirlo."},
    {61445, "No se pudo iniciar la impresión."},
    {61446, "Escriba un número entero entre %1 y %2."},
    {61447, "Escriba un número."},
    {61448, "%1\nNo se encontró el archivo."},
    {61449, "Formato de archivo no válido."},
    {61450, "Archivo reciente"},
    {61451, "Sin título"},
    {61452, "Todos los archivos (*.*)"},
    {61453, "Abrir"},
    {61454, "Guardar como"},
    {61455, "Acceso denegado a %1."},
    {61704, "No se pudo ejecutar el comando."},
    {61456, "Escriba no más de %1 caracteres."},
};

struct Tables {
    std::map<UINT, QString> strings;
    std::map<UINT, std::span<const MenuItem>> menus;
    std::map<UINT, std::span<const Accelerator>> accelerators;
};

Tables& tables() {
    static Tables t = [] {
        Tables init;
        for (const auto& s : kFrameworkStrings) init.strings[s.id] = QString::fromUtf8(s.text);
        return init;
    }();
    return t;
}

}  // namespace

void AddStringTable(std::span<const StringResource> table) {
    for (const auto& s : table) tables().strings[s.id] = QString::fromUtf8(s.text);
}

void AddMenuResource(UINT id, std::span<const MenuItem> items) {
    tables().menus[id] = items;
}

void AddAcceleratorResource(UINT id, std::span<const Accelerator> table) {
    tables().accelerators[id] = table;
}

QString LoadString(UINT id) {
    const auto it = tables().strings.find(id);
    return it == tables().strings.end() ? QString() : it->second;
}

bool HasString(UINT id) {
    return tables().strings.count(id) != 0;
}

std::span<const MenuItem> FindMenuResource(UINT id) {
    const auto it = tables().menus.find(id);
    return it == tables().menus.end() ? std::span<const MenuItem>() : it->second;
}

std::span<const Accelerator> FindAcceleratorResource(UINT id) {
    const auto it = tables().accelerators.find(id);
    return it == tables().accelerators.end() ? std::span<const Accelerator>() : it->second;
}

QString AfxFormatString(UINT id, const QStringList& args) {
    QString text = LoadString(id);
    for (int i = 0; i < args.size() && i < 9; ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 1), args[i]);
    return text;
}

}  // namespace framework
