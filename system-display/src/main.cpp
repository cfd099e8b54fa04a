/*
 * Hands over to PavoMain, whose result becomes the exit status.
 */
#include "Pavo.h"

int main()
{
    return PavoMain();
}
