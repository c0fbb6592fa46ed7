// Qt above the platform: the platform library keeps Qt to itself.
#include "app/document_class.h"

#include <QWidget>
