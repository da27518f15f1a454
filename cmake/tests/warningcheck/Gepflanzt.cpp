int gepflanzt() {
    int unbenutzt = 0;
    return 1;
}
