// Only here to carry the window tests' shared precompiled Qt headers.
int main() {
    return 0;
}
