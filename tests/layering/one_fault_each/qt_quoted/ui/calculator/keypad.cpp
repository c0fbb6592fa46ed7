// Qt outside the platform, in quotes.
#include "QString"
