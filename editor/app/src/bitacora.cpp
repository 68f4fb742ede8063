#include "app/bitacora.h"

#include "app/ajustes.h"
#include "app/carpetas.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

const char* const kVersionBitacora = "2, 7, 1, 0";

namespace {

std::string formatear(const char* formato, va_list args) {
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    if (n <= 0) return {};
    std::string texto(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(texto.data(), texto.size(), formato, args);
    texto.resize(static_cast<std::size_t>(n));
    return texto;
}

// The file is opened and closed for each line, so that nothing is held between lines and a
// line written is on disk even if the editor dies right after. A failure drops the line.
void escribirLinea(const std::string& mensaje) {
    char hora[32];
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    std::strftime(hora, sizeof hora, "%d/%m/%Y - %H:%M.%S", &local);
    const std::string linea =
        std::string(hora) + " - " + kVersionBitacora + " - " + mensaje + "\r\n";
    const QByteArray ruta = QFile::encodeName(CCarpetas::RutaBitacora());
    const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // One write with O_APPEND keeps lines of two editors from interleaving.
    [[maybe_unused]] const ssize_t escrito = ::write(fd, linea.data(), linea.size());
    ::close(fd);
}

}  // namespace

void Bitacora(const char* formato, ...) {
    if (!g_bBitacora) return;
    va_list args;
    va_start(args, formato);
    const std::string mensaje = formatear(formato, args);
    va_end(args);
    escribirLinea(mensaje);
}

void BitacoraSiempre(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    const std::string mensaje = formatear(formato, args);
    va_end(args);
    escribirLinea(mensaje);
}
