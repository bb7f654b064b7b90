"""What is made. The `build()` of every module here yields pairs of a content path and something with `encode()`."""

import importlib
import pkgutil


def names():
    return sorted(module.name for module in pkgutil.iter_modules(__path__))


def build(name):
    return importlib.import_module(f"{__name__}.{name}").build()
