/*
 * Runs FrontisMain and returns its result as the exit status.
 */
#include "Frontis.h"

int main()
{
    return FrontisMain();
}
