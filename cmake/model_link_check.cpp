// Linked with every object of the model library: a reference from the model
// to code of the layers above it is left unresolved and fails the link.
int main() { return 0; }
