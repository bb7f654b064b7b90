#!/usr/bin/python3
"""Writes the starter game's models, pictures, sounds and fonts into a content root."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
# The matrices are tiny: a pool of linear-algebra threads would only get in the way of the recipes' processes.
os.environ["OPENBLAS_NUM_THREADS"] = "1"

import recipes


def write_recipe(name, root):
    for relative_path, asset in recipes.build(name):
        path = root / relative_path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(asset.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", type=Path, help="the folder to write into")
    parser.add_argument("--only", nargs="+", choices=recipes.names(), help="run just these recipes")
    options = parser.parse_args()
    with ProcessPoolExecutor(max_workers=4) as pool:
        jobs = [pool.submit(write_recipe, name, options.root) for name in options.only or recipes.names()]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main()
