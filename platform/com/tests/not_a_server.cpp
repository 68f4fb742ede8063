extern "C" int notAServer() {
    return 0;
}
