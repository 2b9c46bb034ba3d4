// The program of a game module's link check: every object of the module is linked in whole with its
// declared dependencies alone, so a symbol it takes from a module it does not declare fails the link.
int main() {
    return 0;
}
